#pragma once
// An advisory lock on a small lock file kept beside a file that several copies of the program
// share: each copy holds it shared while it has the shared file open, and a copy that must move
// the shared file out of the way needs it alone. A lock belongs to its CFileLock, not to the
// process, so two holders in one process exclude each other as two programs do.
#include <string>

class CFileLock {
public:
    CFileLock() = default;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

    // Opens the lock file, making it when missing (closing the one held before): 0, or -1.
    int Open(const std::string& path);
    // Neither waits. A holder moves between shared and exclusive in one step, so a refused
    // exclusive lock leaves the shared one held. False when another holder prevents it, or no
    // lock file is open.
    bool TryShared();
    bool TryExclusive();
    // Releases the lock and closes the file.
    void Close();

private:
    bool TryLock(bool exclusive);

    int fd = -1;
};
