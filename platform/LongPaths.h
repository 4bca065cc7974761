#pragma once
// Paths of any length. The system refuses a path of PATH_MAX bytes or more, yet a replay tree can
// be deeper than that; a longer path is reached folder by folder, each step taken relative to the
// folder opened before it, so every folder and file of such a tree can be listed and read.
// A helper of the POSIX forms: on Windows the "\\?\" prefix of every system path lifts the limit
// (WideText_win.h).
#include <string>

struct stat;

// open(2) of path with flags (and mode when creating), whatever its length; O_CLOEXEC is added.
// The descriptor, or -1 with errno set.
int OpenAnyLength(const std::string& path, int flags, unsigned mode = 0);
// stat(2) of path (lstat(2) unless followLinks), whatever its length: 0, or -1 with errno set.
int StatAnyLength(const std::string& path, struct stat& info, bool followLinks);
