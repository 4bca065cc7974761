#include "platform/PathSyntax.h"

#include "platform/FileNames.h"
#include "platform/WideText_win.h"

#include <vector>
#include <windows.h>

namespace {

bool IsSeparator(char16_t unit) {
    return unit == u'/' || unit == u'\\';
}

bool StartsWithDrive(std::u16string_view path) {
    return path.size() >= 2 && path[1] == u':' &&
           ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
}

bool IsUnc(std::u16string_view path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

std::u16string WithSlashes(std::u16string path) {
    for (char16_t& unit : path) {
        if (unit == u'\\') {
            unit = u'/';
        }
    }
    return path;
}

std::wstring Wide(const std::u16string& text) {
    return std::wstring(text.begin(), text.end());
}

std::u16string Text(std::wstring_view wide) {
    return std::u16string(wide.begin(), wide.end());
}

} // namespace

bool IsAbsolutePath(std::u16string_view path) {
    return (StartsWithDrive(path) && path.size() >= 3 && IsSeparator(path[2])) || IsUnc(path);
}

bool IsRootPath(std::u16string_view path) {
    if (StartsWithDrive(path)) {
        return path.size() == 2 || (path.size() == 3 && IsSeparator(path[2]));
    }
    if (!IsUnc(path)) {
        return false;
    }
    // "//server/share", with or without one separator after it.
    size_t serverEnd = 2;
    while (serverEnd < path.size() && !IsSeparator(path[serverEnd])) {
        ++serverEnd;
    }
    size_t shareEnd = serverEnd + 1;
    while (shareEnd < path.size() && !IsSeparator(path[shareEnd])) {
        ++shareEnd;
    }
    const bool named = serverEnd > 2 && shareEnd > serverEnd + 1 && shareEnd <= path.size();
    return named && (shareEnd >= path.size() - 1);
}

std::u16string AbsoluteFromWorkingFolder(const std::u16string& path) {
    if (path.empty() || IsAbsolutePath(path)) {
        return WithSlashes(path);
    }
    const std::wstring given = Wide(path);
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetFullPathNameW(given.c_str(), static_cast<DWORD>(buffer.size()),
                                              buffer.data(), nullptr);
        if (length == 0) {
            return WithSlashes(path);
        }
        if (length < buffer.size()) {
            return WithSlashes(Text(std::wstring_view(buffer.data(), length)));
        }
        buffer.resize(length + 1);
    }
}

std::u16string WorkingFolder() {
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0) {
        return std::u16string();
    }
    std::vector<wchar_t> buffer(length);
    const DWORD written = GetCurrentDirectoryW(length, buffer.data());
    if (written == 0 || written >= length) {
        return std::u16string();
    }
    std::u16string folder = FileNameToText(ProgramPath(std::wstring_view(buffer.data(), written)));
    // A drive's root is "C:\", every other folder has no separator at its end.
    if (folder.size() > 3 && folder.back() == u'/') {
        folder.pop_back();
    }
    return folder;
}
