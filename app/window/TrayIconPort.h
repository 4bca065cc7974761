#pragma once
// What the tray operations ask of the desktop's notification area; the window uses the system
// tray icon, tests record the calls.
#include <QString>

class TrayIconPort {
public:
    virtual ~TrayIconPort() = default;
    // False where the desktop has no notification area.
    virtual bool IsAvailable() const = 0;
    virtual void Add(const QString& tip) = 0;
    virtual void SetTip(const QString& tip) = 0;
    virtual void ShowBalloon(const QString& title, const QString& text) = 0;
    virtual void Remove() = 0;
};
