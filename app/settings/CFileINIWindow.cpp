// The settings of the main window: its position, its selected tab and the minimise options.
#include "app/settings/CFileINI.h"
#include "app/window/CDlgBase.h"

#include <QWidget>

namespace {

constexpr const char16_t* kWindow = u"Window";
constexpr const char16_t* kOptions = u"OptionDialog";
// A minimised window lies far off screen; such a position is never stored or restored.
constexpr int kOffScreen = -300;

} // namespace

void CFileINI::RestoreWindowPosition(QWidget& window) {
    int left = ReadInt(kWindow, u"LeftPos", -1000);
    int top = ReadInt(kWindow, u"TopPos", -1000);
    window.move(left < kOffScreen ? 0 : left, top < kOffScreen ? 0 : top);
    window.update();
}

void CFileINI::SaveWindowPosition(const QWidget& window, bool onMove) {
    QPoint corner = window.frameGeometry().topLeft();
    if (corner.x() <= kOffScreen || corner.y() <= kOffScreen)
        return;
    // The window reports (0, 0) while it is created, before its stored position applies.
    if (onMove && corner.x() == 0 && corner.y() == 0)
        return;
    BeginBatch();
    WriteInt(kWindow, u"LeftPos", corner.x());
    WriteInt(kWindow, u"TopPos", corner.y());
    // A move is saved often; losing the last one to a power cut costs little.
    EndBatch(!onMove);
}

MinimizeOptions CFileINI::ReadOptions() {
    MinimizeOptions options;
    options.minimizeToTray = ReadInt(kOptions, u"CB29", 0);
    options.hideOnMinimize = ReadInt(kOptions, u"CB30", 0);
    options.trayIfBusyElseHide = ReadInt(kOptions, u"CB31", 0);
    return options;
}

void CFileINI::RestoreTab(CDlgBase& window) {
    window.SelectTab(ReadInt(kWindow, u"Tab", 1));
}

void CFileINI::SaveTab(int selectedTab) {
    WriteInt(kWindow, u"Tab", selectedTab);
}
