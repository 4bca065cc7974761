#pragma once
// Folders typed on the command line are relative to the current folder, as in any shell.
#include <string>

// The current folder, or "" when it cannot be read.
std::u16string CurrentFolder();
// folder made absolute against the current folder; "" stays "" (the caller's default applies).
std::u16string FromCurrentFolder(const std::u16string& folder);
