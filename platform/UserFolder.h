#pragma once
// The per-user folder of the program under the XDG base directories. On Windows it is
// "%APPDATA%\Quorvane\": UserConfigFolder takes the application-data folder in place of
// xdgConfigHome (the system's when empty) and ignores home.
#include <string>

// "$XDG_CONFIG_HOME/quorvane/" when xdgConfigHome is absolute (a relative one is ignored, as the
// XDG rules ask), else "$HOME/.config/quorvane/"; with no home given, the account's home from
// the user database. Always ends with "/".
std::string UserConfigFolder(const std::string& xdgConfigHome, const std::string& home);
// folder with one "/" added at its end when it has none.
std::string WithTrailingSlash(std::string folder);
// Makes folder and every missing parent, each with mode 0700 so that only the user can read the
// settings and histories: 0 when the folder exists afterwards, else -1.
int MakePrivateFolderChain(const std::string& folder);
