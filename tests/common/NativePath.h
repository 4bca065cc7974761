#pragma once
// A path in the program's bytes (FileNames.h) as the standard library's file functions take it:
// the bytes themselves on POSIX systems, the UTF-16 name on Windows (a narrow path there would
// be read in the ANSI code page and lose every character outside it).
#include <filesystem>
#include <string>

std::filesystem::path NativePath(const std::string& path);
// The other way: a name the standard library gave, in the program's bytes.
std::string PathBytes(const std::filesystem::path& path);
