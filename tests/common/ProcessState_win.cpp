#include "common/ProcessState.h"

#include <windows.h>

int CountOpenObjects() {
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    return static_cast<int>(count);
}

// The console calls the control handlers on a thread of its own, as for a key press.
void SendInterrupt() {
    GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
}
