/*
 * Reduces errno values to the causes that callers tell apart, with 0 as success.
 */
#include "platform/FilesCause.h"

#include <cerrno>

FileCause FileCauseFromErrno(int err) {
    switch (err) {
    case 0:
        return FileCause::None;
    case ENOENT:
        return FileCause::FileNotFound;
    case EACCES:
    case EPERM:
        return FileCause::AccessDenied;
    case EMFILE:
        return FileCause::TooManyOpenFiles;
    case ENOSPC:
        return FileCause::DiskFull;
    case EIO:
        return FileCause::HardwareError;
    // EEXIST ends up here too, so this cause alone cannot tell a taken name.
    default:
        return FileCause::Generic;
    }
}
