/*
 * Each function makes its own system calls on a path and keeps no state between calls.
 */
#include "platform/FilesEntry.h"

#include "platform/LongPaths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PathKind ProbePath(const std::string& path) {
    struct stat info {};
    // Every failure counts as Missing, a refused access included.
    if (StatAnyLength(path, info, true) != 0) {
        return PathKind::Missing;
    }
    return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::NotFolder;
}

bool EntryExists(const std::string& path) {
    struct stat info {};
    return StatAnyLength(path, info, false) == 0;
}

FileCause RenameEntry(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) {
        return FileCauseFromErrno(errno);
    }
    return FileCause::None;
}

void RemoveEntry(const std::string& path) {
    // unlink does not remove folders.
    unlink(path.c_str());
}

void SyncFolder(const std::string& folder) {
    // Flushing a folder needs a descriptor of the folder itself; an empty name stands for the
    // current one.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}
