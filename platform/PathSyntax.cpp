#include "platform/PathSyntax.h"

#include "platform/FileNames.h"

#include <climits>
#include <unistd.h>

bool IsAbsolutePath(std::u16string_view path) {
    return !path.empty() && path.front() == u'/';
}

bool IsRootPath(std::u16string_view path) {
    return path == u"/";
}

std::u16string AbsoluteFromWorkingFolder(const std::u16string& path) {
    if (path.empty() || IsAbsolutePath(path)) {
        return path;
    }
    const std::u16string current = WorkingFolder();
    return current.empty() ? path : current + u"/" + path;
}

std::u16string WorkingFolder() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) == nullptr ? std::u16string() : FileNameToText(buffer);
}
