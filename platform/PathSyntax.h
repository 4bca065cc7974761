#pragma once
// How paths are written, as the program holds them: "/" between folders on every system (Windows
// accepts it, and the file functions turn it into "\"). What differs is where a path starts.
#include <string>
#include <string_view>

// Whether path names its place without the working folder: "/..." here; "C:/...", "//server/..."
// on Windows.
bool IsAbsolutePath(std::u16string_view path);
// Whether path is a root that has no parent: "/" here; "C:", "C:/" or "//server/share/" on
// Windows.
bool IsRootPath(std::u16string_view path);
// The part of an absolute path that names its root, with the separator after it when the path
// has one: "/" here; "C:/" or "//server/share/" on Windows; "" for a relative path.
std::u16string_view PathRoot(std::u16string_view path);
// path made absolute against the working folder (CurrentFolderName in Folders.h); an absolute
// path and "" stay as they are. On Windows "\" becomes "/" and the forms that need the working
// folder ("\dir", "C:dir", "dir") are completed by the system's rules.
std::u16string AbsoluteFromWorkingFolder(const std::u16string& path);
