#pragma once
// How the folder listing is shown: the desktop's default program for the file. Tests replace
// the opening through the hook so that nothing starts on their desktop.
#include <QString>
#include <functional>

using OpenFileHook = std::function<void(const QString& path)>;
// An empty hook restores the desktop's opening.
void SetOpenFileHook(OpenFileHook hook);
