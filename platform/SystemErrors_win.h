#pragma once
// Windows only: the cause codes of the system's error numbers.
#include "platform/FilesCause.h"

#include <windows.h>

FileCause FileCauseFromSystemError(DWORD error);
// The cause of GetLastError().
FileCause LastSystemCause();
// The errno value of a system error, for the seams that answer with one (OpenFaults.h gives
// errno values too): ENOENT for a missing file or folder, ENOTDIR for a file where a folder
// should be, EIO for what has no better match.
int ErrnoFromSystemError(DWORD error);
