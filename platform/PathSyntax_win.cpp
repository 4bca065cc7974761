/*
 * Sorts Windows paths by their first characters into drive paths, UNC paths and the rest, taking
 * "/" and "\" alike. The tests and PathRoot look only at the text, and PathRoot answers with a
 * view into it, so the text must outlive the answer. AbsoluteFromWorkingFolder asks the system
 * where the text alone does not settle the place.
 */
#include "platform/PathSyntax.h"

#include "platform/WideText_win.h"

#include <algorithm>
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

size_t NextSeparator(std::u16string_view path, size_t from) {
    while (from < path.size() && !IsSeparator(path[from])) {
        ++from;
    }
    return from;
}

// The length of "//server/share" and the separator after it when there is one; 0 when path
// names no share.
size_t ShareRootLength(std::u16string_view path) {
    if (!IsUnc(path)) {
        return 0;
    }
    const size_t serverEnd = NextSeparator(path, 2);
    // An empty server name, or a server with nothing after it, names no share.
    if (serverEnd == 2 || serverEnd >= path.size()) {
        return 0;
    }
    const size_t shareEnd = NextSeparator(path, serverEnd + 1);
    // "//srv/share/x" has its share end at 11, so the root is 12 long; "//srv/share" stops at its
    // own 11.
    return shareEnd == serverEnd + 1 ? 0 : std::min(shareEnd + 1, path.size());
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
    // "C:dir" does not count: it depends on the working folder of that drive.
    return (StartsWithDrive(path) && path.size() >= 3 && IsSeparator(path[2])) || IsUnc(path);
}

bool IsRootPath(std::u16string_view path) {
    if (StartsWithDrive(path)) {
        return path.size() == 2 || (path.size() == 3 && IsSeparator(path[2]));
    }
    const size_t share = ShareRootLength(path);
    return share > 0 && share == path.size();
}

std::u16string_view PathRoot(std::u16string_view path) {
    if (!IsAbsolutePath(path)) {
        return std::u16string_view();
    }
    if (StartsWithDrive(path)) {
        return path.substr(0, 3);
    }
    const size_t share = ShareRootLength(path);
    // With no share named, as in "//server", the two leading separators alone are the root.
    return path.substr(0, share > 0 ? share : 2);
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
        // On success the length leaves out the terminator, so it is below the buffer's size; a
        // buffer too small gives the size needed instead.
        if (length < buffer.size()) {
            return WithSlashes(Text(std::wstring_view(buffer.data(), length)));
        }
        // Asked again in a loop, since the working folder may have grown longer between the calls.
        buffer.resize(length + 1);
    }
}
