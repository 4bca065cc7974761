#pragma once
// Windows only: the cause codes of the system's error numbers.
#include "platform/FilesCause.h"

#include <windows.h>

FileCause FileCauseFromSystemError(DWORD error);
// The cause of GetLastError().
FileCause LastSystemCause();
