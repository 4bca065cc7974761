#pragma once
// Opening a replay with the program the desktop has for its kind of file.
#include <QString>
#include <QUrl>
#include <functional>

// True when the desktop took the file.
bool OpenWithDesktop(const QString& path);

// Tests see the file's URL through this hook instead of launching a program; it returns what
// the desktop would. An empty hook restores the desktop.
using DesktopOpenHook = std::function<bool(const QUrl& url)>;
void SetDesktopOpenHook(DesktopOpenHook hook);
