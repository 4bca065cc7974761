/*
 * Judges paths by a leading "/" and completes relative ones by joining them to the working
 * folder's name.
 */
#include "platform/PathSyntax.h"

#include "platform/FileNames.h"
#include "platform/Folders.h"

bool IsAbsolutePath(std::u16string_view path) {
    return !path.empty() && path.front() == u'/';
}

bool IsRootPath(std::u16string_view path) {
    return path == u"/";
}

std::u16string_view PathRoot(std::u16string_view path) {
    return path.substr(0, IsAbsolutePath(path) ? 1 : 0);
}

std::u16string AbsoluteFromWorkingFolder(const std::u16string& path) {
    if (path.empty() || IsAbsolutePath(path)) {
        return path;
    }
    const std::u16string current = FileNameToText(CurrentFolderName());
    // An empty name leaves path relative; otherwise "a/b" in "/home" gives "/home/a/b".
    return current.empty() ? path : current + u"/" + path;
}
