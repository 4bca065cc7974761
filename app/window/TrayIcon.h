#pragma once
// The window's icon in the notification area, with its "TaskTray" menu: "トレイから出す(&R)"
// brings the window back as a left click does, "終了する(&X)" ends the program.
#include "app/window/TrayIconPort.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <functional>

class TrayIcon : public TrayIconPort {
public:
    TrayIcon(const QIcon& image, std::function<void()> bringBack, std::function<void()> quit);

    bool IsAvailable() const override;
    void Add(const QString& tip) override;
    void SetTip(const QString& tip) override;
    void ShowBalloon(const QString& title, const QString& text) override;
    void Remove() override;

    QMenu& GetMenu() { return menu; }

private:
    QSystemTrayIcon icon;
    QMenu menu;
};
