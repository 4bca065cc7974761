#pragma once
// A file under a chain of folders deeper than the system's path limit, made a folder at a time
// (openat, mkdirat) since no path of that length may be handed to the system.
#include <climits>
#include <string>

// Levels of 250-byte names that take a path beyond the system's limit: PATH_MAX is 4096 bytes
// here and 260 characters on Windows (whose "\\?\" paths go far beyond it).
inline constexpr int kLevelsBeyondPathLimit = PATH_MAX / 250 + 2;

// Makes levels folders of 250-byte names under top and a file name holding bytes at the bottom:
// the file's path.
std::string MakeDeepFile(const std::string& top, int levels, const std::string& name,
                         const std::string& bytes);
