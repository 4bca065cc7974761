/*
 * Thin wrappers over the POSIX calls for directory entries; a caller learns of a failure as a
 * kind, a bool or a cause code, or not at all from the two void functions.
 */
#include "platform/FilesEntry.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PathKind ProbePath(const std::string& path) {
    struct stat info {};
    // Any failure of stat counts as Missing, so a dangling link does too.
    if (stat(path.c_str(), &info) != 0) {
        return PathKind::Missing;
    }
    return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::NotFolder;
}

bool EntryExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

FileCause RenameEntry(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) {
        return FileCauseFromErrno(errno);
    }
    return FileCause::None;
}

void RemoveEntry(const std::string& path) {
    unlink(path.c_str());
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}
