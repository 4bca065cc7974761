/*
 * Translates names and paths between the program's bytes with "/" and the wide form the Windows
 * calls take. SystemPath leaves a prefixed path as it is, makes other paths absolute where needed,
 * then rebuilds them from a prefix and the components AppendResolved keeps. The resolving has to
 * happen here, since Windows takes a "\\?\" path literally and does not interpret "." or "/" in
 * it. ProgramPath goes the other way.
 */
#include "platform/WideText_win.h"

#include "platform/FileNames.h"

#include <cstdlib>
#include <vector>
#include <windows.h>

namespace {

constexpr wchar_t kLongPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

bool IsSeparator(wchar_t unit) {
    return unit == L'\\' || unit == L'/';
}

bool HasDrive(std::wstring_view path) {
    return path.size() >= 3 && path[1] == L':' && IsSeparator(path[2]) &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
}

bool IsUnc(std::wstring_view path) {
    // The third unit keeps "\\?\" and "\\.\" paths from being taken for a server name.
    return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
           !IsSeparator(path[2]) && path[2] != L'?' && path[2] != L'.';
}

// The working folder's idea of path: drive-relative and rooted forms included.
std::wstring FullPath(const std::wstring& path) {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.empty() ? L"." : path.c_str(), static_cast<DWORD>(buffer.size()),
                             buffer.data(), nullptr);
        if (length == 0) {
            return path;
        }
        // On success the length leaves out the terminator; when the buffer is too small it is the
        // size needed, so the loop grows the buffer and asks again.
        if (length < buffer.size()) {
            return std::wstring(buffer.data(), length);
        }
        buffer.resize(length + 1);
    }
}

// Joins the components after the root, dropping "." and empty ones and letting ".." take the
// one before it away (never the root), as the system does for a path without the prefix.
void AppendResolved(std::wstring& out, std::wstring_view rest) {
    std::vector<std::wstring_view> parts;
    while (!rest.empty()) {
        size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) {
            ++end;
        }
        const std::wstring_view part = rest.substr(0, end);
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (part.empty() || part == L".") {
            continue;
        }
        if (part == L"..") {
            // "a\b\..\.\c" gives "a\c"; a ".." with nothing before it is dropped.
            if (!parts.empty()) {
                parts.pop_back();
            }
            continue;
        }
        parts.push_back(part);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += L'\\';
        }
        out += parts[i];
    }
}

} // namespace

std::wstring WideFromBytes(std::string_view bytes) {
    const std::u16string text = FileNameToText(bytes);
    // wchar_t has 16 bits on Windows, so each unit is carried over as it is, unpaired surrogates
    // included.
    return std::wstring(text.begin(), text.end());
}

std::string BytesFromWide(std::wstring_view wide) {
    return TextToFileName(std::u16string(wide.begin(), wide.end()));
}

std::wstring SystemPath(const std::string& path) {
    std::wstring wide = WideFromBytes(path);
    if (wide.starts_with(kLongPrefix)) {
        return wide;
    }
    if (!HasDrive(wide) && !IsUnc(wide)) {
        wide = FullPath(wide);
    }
    std::wstring out;
    if (IsUnc(wide)) {
        // The prefix replaces the two leading separators: "//server/share/a" becomes
        // "\\?\UNC\server\share\a".
        out = kLongUncPrefix;
        AppendResolved(out, std::wstring_view(wide).substr(2));
    } else if (HasDrive(wide)) {
        out = kLongPrefix + wide.substr(0, 2) + L'\\';
        AppendResolved(out, std::wstring_view(wide).substr(3));
    } else {
        // Neither form, such as a "\\.\" device path or one FullPath could not resolve: it goes on
        // without a prefix.
        return wide;
    }
    return out;
}

std::string ProgramPath(std::wstring_view systemPath) {
    std::wstring path(systemPath);
    // The longer prefix is tested first, because a path that starts with it starts with the
    // shorter one too.
    if (path.starts_with(kLongUncPrefix)) {
        path = L"\\\\" + path.substr(std::wstring_view(kLongUncPrefix).size());
    } else if (path.starts_with(kLongPrefix)) {
        path = path.substr(std::wstring_view(kLongPrefix).size());
    }
    for (wchar_t& unit : path) {
        if (unit == L'\\') {
            unit = L'/';
        }
    }
    return BytesFromWide(path);
}

std::string EnvironmentBytes(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value == nullptr ? std::string() : BytesFromWide(value);
}
