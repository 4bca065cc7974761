#pragma once
// Moves the main window into the notification area or into the background when it is
// minimised, as the minimise options ask, and brings it back.
#include "app/window/TrayState.h"

#include <QString>
#include <functional>

class QWidget;
class TrayIconPort;
struct MinimizeOptions;

class TrayControl {
public:
    // isBusy tells whether a job runs (the tip says so).
    TrayControl(QWidget& window, TrayIconPort& icon, std::function<bool()> isBusy);

    // Hides the window behind an icon. Without a notification area the window stays as it is,
    // so it can never be lost.
    void EnterTray();
    void LeaveTray();
    // Hides the window without an icon.
    void HideToBackground();
    void ShowFromBackground();
    // Only while the icon is shown: "Velmora" and, when text is not empty, " - " and text.
    void SetTrayTip(const QString& text);
    void ShowTrayBalloon(const QString& text);

    // The three options are independent checks in this order.
    void OnMinimized(const MinimizeOptions& options);
    void OnRestored();
    // A left click on the icon or its menu command: the window back, restored and in front.
    void BringBack();
    // At close: the icon goes, the window is not shown again.
    void RemoveAtClose();

    TrayState GetState() const { return state; }

private:
    QWidget& window;
    TrayIconPort& icon;
    std::function<bool()> isBusy;
    TrayState state = TrayState::Initial;
};
