/*
 * Carries out the port's calls on a Qt tray icon and sends its menu and clicks to two callbacks.
 * The icon and menu are built once, and adding or removing only shows or hides the icon.
 */
#include "app/window/TrayIcon.h"

TrayIcon::TrayIcon(const QIcon& image, std::function<void()> bringBack, std::function<void()> quit)
    : icon(image) {
    menu.setObjectName(QStringLiteral("TaskTray"));
    QAction* restore = menu.addAction(QStringLiteral("トレイから出す(&R)"));
    restore->setObjectName(QStringLiteral("32839"));
    QAction* exit = menu.addAction(QStringLiteral("終了する(&X)"));
    exit->setObjectName(QStringLiteral("32840"));
    QObject::connect(restore, &QAction::triggered, &menu, bringBack);
    QObject::connect(exit, &QAction::triggered, &menu, quit);
    // The right click opens the menu by itself; the left click brings the window back.
    icon.setContextMenu(&menu);
    // The menu is declared after the icon, so it is destroyed first, and as context object it
    // takes these connections with it.
    QObject::connect(&icon, &QSystemTrayIcon::activated, &menu,
                     [bringBack](QSystemTrayIcon::ActivationReason reason) {
                         // Other reasons, such as a middle click, are ignored.
                         if (reason == QSystemTrayIcon::Trigger)
                             bringBack();
                     });
}

bool TrayIcon::IsAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::Add(const QString& tip) {
    // Set before showing, so the icon does not appear with an old tip.
    icon.setToolTip(tip);
    icon.show();
}

void TrayIcon::SetTip(const QString& tip) {
    icon.setToolTip(tip);
}

void TrayIcon::ShowBalloon(const QString& title, const QString& text) {
    icon.showMessage(title, text, QSystemTrayIcon::Information);
}

void TrayIcon::Remove() {
    icon.hide();
}
