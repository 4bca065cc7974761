#include "common/ProcessState.h"

#include <windows.h>

namespace {

HANDLE Arrived() {
    static const HANDLE arrived = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    return arrived;
}

// Called first, since it was set last; the handlers set before it are called next on the same
// thread, under the lock that SetConsoleCtrlHandler takes, so none of them goes away meanwhile.
BOOL WINAPI NoteArrival(DWORD) {
    SetEvent(Arrived());
    return FALSE;
}

// The console tells only the processes attached to it: a test started without a console (as
// CTest starts one under Wine) is given one, its standard streams kept where they go.
bool Generate() {
    if (GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
        return true;
    }
    const DWORD streams[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    HANDLE kept[3];
    for (int i = 0; i < 3; ++i) {
        kept[i] = GetStdHandle(streams[i]);
    }
    FreeConsole();
    AllocConsole();
    for (int i = 0; i < 3; ++i) {
        SetStdHandle(streams[i], kept[i]);
    }
    return GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
}

} // namespace

int CountOpenObjects() {
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    return static_cast<int>(count);
}

// The console calls the control handlers on a thread of its own, as for a key press; the press
// is over once it has reached them, as a signal raised elsewhere is.
void SendInterrupt() {
    SetConsoleCtrlHandler(NoteArrival, TRUE);
    if (Generate()) {
        WaitForSingleObject(Arrived(), INFINITE);
    }
    SetConsoleCtrlHandler(NoteArrival, FALSE);
}
