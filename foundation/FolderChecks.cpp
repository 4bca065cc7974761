/*
 * Probes folders and creates missing ones. EnsureFolder stops at an existing folder; otherwise
 * CreateFolderChain calls itself for the parent until it meets one that exists, then creates the
 * levels on the way back down.
 */
#include "foundation/FolderChecks.h"

#include "foundation/Paths.h"
#include "platform/FileNames.h"
#include "platform/FilesEntry.h"
#include "platform/Folders.h"

#include <string>

namespace {

std::u16string WithoutTrailingSeparator(std::u16string_view text) {
    if (!text.empty() && text.back() == u'/') {
        text.remove_suffix(1);
    }
    return std::u16string(text);
}

// The parent of a path; the parent of "/a" is the root "/".
std::u16string ParentOf(const std::u16string& path, size_t lastSeparator) {
    return path.substr(0, lastSeparator == 0 ? 1 : lastSeparator);
}

} // namespace

int CheckPath(const char16_t* text) {
    // Tested before the separator is cut, because that would leave the root / as an empty path.
    if (IsDriveRoot(text) == 1) {
        return 0;
    }
    switch (ProbePath(TextToFileName(WithoutTrailingSeparator(text)))) {
    case PathKind::Folder:
        return 0;
    case PathKind::NotFolder:
        return 1;
    case PathKind::Missing:
        break;
    }
    return -1;
}

int CreateFolder(const char16_t* text) {
    return MakeFolder(TextToFileName(text));
}

int CreateFolderChain(const char16_t* text) {
    std::u16string folder = WithoutTrailingSeparator(text);
    size_t lastSeparator = folder.rfind(u'/');
    if (lastSeparator == std::u16string::npos) {
        return -1;
    }
    // For /a/b/c with only /a present, the parent /a/b is missing, so the call for it creates /a/b
    // first and c follows.
    std::u16string parent = ParentOf(folder, lastSeparator);
    if (IsDriveRoot(parent.c_str()) == 0 && CheckPath(parent.c_str()) != 0) {
        if (parent.find(u'/') == std::u16string::npos) {
            return -1;
        }
        if (CreateFolderChain(parent.c_str()) != 0) {
            return -1;
        }
    }
    return CreateFolder(folder.c_str());
}

int EnsureFolder(const char16_t* text) {
    // The check is needed because creating a folder that exists yields -1.
    if (CheckPath(text) == 0) {
        return 0;
    }
    return CreateFolderChain(text);
}
