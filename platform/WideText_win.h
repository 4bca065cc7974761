#pragma once
// Windows only: the program holds names as bytes (see FileNames.h), the system as UTF-16. On
// Windows those bytes are the generalised UTF-8 of the UTF-16 name: an unpaired surrogate is
// written as the three bytes its code point would take, so every name the system gives comes
// back unchanged. Paths keep "/" between folders inside the program; the system gets "\" and,
// for absolute paths, the "\\?\" prefix that lifts the 260-character limit.
#include <string>
#include <string_view>

std::wstring WideFromBytes(std::string_view bytes);
std::string BytesFromWide(std::wstring_view wide);

// path as the wide-character file functions take it: "/" turned into "\", ".", ".." and doubled
// separators resolved, and "\\?\" (or "\\?\UNC\") in front of an absolute path; a relative path
// is made absolute against the working folder first. An empty path is the working folder.
std::wstring SystemPath(const std::string& path);
// A path the system gave (a module's path, a known folder) in the program's form: "\\?\" taken
// away, "\" turned into "/".
std::string ProgramPath(std::wstring_view systemPath);

// The value of an environment variable in the program's form of bytes; "" when unset.
std::string EnvironmentBytes(const wchar_t* name);
