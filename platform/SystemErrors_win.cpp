/*
 * Translates Win32 error numbers through two independent switches, one to FileCause and one to
 * errno values. A number added to one is not known to the other, where it falls to the default,
 * Generic or EIO.
 */
#include "platform/SystemErrors_win.h"

#include <cerrno>

FileCause FileCauseFromSystemError(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return FileCause::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return FileCause::FileNotFound;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return FileCause::BadPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FileCause::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileCause::AccessDenied;
    case ERROR_SHARING_VIOLATION:
        return FileCause::SharingViolation;
    case ERROR_LOCK_VIOLATION:
        return FileCause::LockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileCause::DiskFull;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return FileCause::HardwareError;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK:
        return FileCause::BadSeek;
    default:
        return FileCause::Generic;
    }
}

FileCause LastSystemCause() {
    // The error number is kept per thread and later system calls may overwrite it, so this must
    // run right after the call that failed, before any cleanup.
    return FileCauseFromSystemError(GetLastError());
}

int ErrnoFromSystemError(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        // Malformed names count as missing here, while FileCauseFromSystemError tells them apart
        // as BadPath.
        return ENOENT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        // Files held by another process merge with denied access here; the FileCause switch keeps
        // the three cases as separate causes.
        return EACCES;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}
