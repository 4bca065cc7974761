#pragma once
// Why a file operation failed, as the cause codes of the buffered file class.

enum class FileCause : int {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentFolder = 7,
    FolderFull = 8,
    BadSeek = 9,
    HardwareError = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

// The cause of an errno value; anything not listed is Generic.
FileCause FileCauseFromErrno(int err);
