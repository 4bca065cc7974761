#include "platform/FilesEntry.h"

#include "platform/SystemErrors_win.h"
#include "platform/WideText_win.h"

#include <windows.h>

namespace {

// The attributes of what path leads to, through a symbolic link or junction.
DWORD FollowedAttributes(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return attributes;
    }
    HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return INVALID_FILE_ATTRIBUTES;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(handle, &information) != 0;
    CloseHandle(handle);
    return known ? information.dwFileAttributes : INVALID_FILE_ATTRIBUTES;
}

} // namespace

PathKind ProbePath(const std::string& path) {
    const DWORD attributes = FollowedAttributes(SystemPath(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return PathKind::Missing;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::NotFolder;
}

bool EntryExists(const std::string& path) {
    return GetFileAttributesW(SystemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// MoveFileExW replaces an existing file in one step, and with MOVEFILE_WRITE_THROUGH returns only
// once the move is on the disk. ReplaceFileW is not used: when it fails it can leave a temporary
// file of its own beside the target, and one of its failures leaves the target gone.
FileCause RenameEntry(const std::string& from, const std::string& to) {
    if (MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return FileCause::None;
    }
    return LastSystemCause();
}

void RemoveEntry(const std::string& path) {
    DeleteFileW(SystemPath(path).c_str());
}

// Renames with MOVEFILE_WRITE_THROUGH are on the disk when they return, and NTFS keeps its
// folders in its journal: there is nothing left to flush.
void SyncFolder(const std::string&) {}
