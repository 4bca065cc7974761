#include "platform/FileLock.h"

#include <fcntl.h>
#include <unistd.h>

CFileLock::~CFileLock() {
    Close();
}

int CFileLock::Open(const std::string& path) {
    Close();
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return fd >= 0 ? 0 : -1;
}

bool CFileLock::TryShared() {
    return TryLock(false);
}

bool CFileLock::TryExclusive() {
    return TryLock(true);
}

// Open file description locks: owned by this open file rather than by the process, and changed
// from one kind to the other atomically.
bool CFileLock::TryLock(bool exclusive) {
    if (fd < 0) {
        return false;
    }
    struct flock range {};
    range.l_type = exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &range) == 0;
}

void CFileLock::Close() {
    if (fd >= 0) {
        close(fd); // releases the lock with the file
        fd = -1;
    }
}
