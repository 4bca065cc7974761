/*
 * Keeps one state for the window and its icon, and most operations test it first, so a repeated or
 * misplaced call does nothing. Minimising leads to the tray or the background, and restoring runs
 * both ways back. At most one of those acts, since each needs a different state.
 */
#include "app/window/TrayControl.h"

#include "app/settings/CFileINI.h"
#include "app/window/TrayIconPort.h"

#include <QWidget>

namespace {

const QString kTrayName = QStringLiteral("Velmora");
constexpr int kTipMax = 127;
constexpr int kBalloonMax = 255;

} // namespace

TrayControl::TrayControl(QWidget& window, TrayIconPort& icon, std::function<bool()> isBusy)
    : window(window), icon(icon), isBusy(std::move(isBusy)) {}

void TrayControl::EnterTray() {
    if (state == TrayState::InTray || !icon.IsAvailable())
        return;
    window.hide();
    // The tip is not updated when the job ends later.
    icon.Add(isBusy() ? kTrayName + QStringLiteral(" - 処理中") : kTrayName);
    state = TrayState::InTray;
}

void TrayControl::LeaveTray() {
    if (state != TrayState::InTray)
        return;
    window.show();
    icon.Remove();
    state = TrayState::Shown;
}

void TrayControl::HideToBackground() {
    if (state == TrayState::Hidden)
        return;
    window.hide();
    // Hidden means no icon: one left behind could never be removed again.
    if (state == TrayState::InTray)
        icon.Remove();
    state = TrayState::Hidden;
}

void TrayControl::ShowFromBackground() {
    if (state != TrayState::Hidden)
        return;
    window.show();
    state = TrayState::Shown;
}

void TrayControl::SetTrayTip(const QString& text) {
    if (state != TrayState::InTray)
        return;
    // The limit covers the whole tip: the name and separator take 10 UTF-16 units, leaving 117 of
    // the 127 for text.
    QString tip = text.isEmpty() ? kTrayName : kTrayName + QStringLiteral(" - ") + text;
    icon.SetTip(tip.left(kTipMax));
}

void TrayControl::ShowTrayBalloon(const QString& text) {
    if (state != TrayState::InTray)
        return;
    icon.ShowBalloon(kTrayName, text.left(kBalloonMax));
}

// A later check can override an earlier one: with the first two options both 1, the icon is added
// and then removed, ending in Hidden. With the last two set and a job running, the window goes to
// Hidden and then to InTray.
void TrayControl::OnMinimized(const MinimizeOptions& options) {
    if (options.minimizeToTray == 1)
        EnterTray();
    if (options.hideOnMinimize == 1)
        HideToBackground();
    if (options.trayIfBusyElseHide == 1) {
        if (isBusy())
            EnterTray();
        else
            HideToBackground();
    }
}

void TrayControl::OnRestored() {
    LeaveTray();
    ShowFromBackground();
}

void TrayControl::BringBack() {
    LeaveTray();
    // Clears only the minimised bit, so a maximised window comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void TrayControl::RemoveAtClose() {
    if (state != TrayState::InTray)
        return;
    icon.Remove();
    // Leaving InTray makes a second call, and later tip or balloon calls, return early.
    state = TrayState::Shown;
}
