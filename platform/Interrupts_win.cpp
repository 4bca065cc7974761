// The console calls the handler on a thread of its own for Ctrl+C and Ctrl+Break.
#include "platform/Interrupts.h"

#include <windows.h>

namespace {

std::atomic<std::atomic<int>*> abortFlag{nullptr};
std::atomic<int> secondExitStatus{1};
std::atomic<int> interrupts{0};

BOOL WINAPI OnControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        // FALSE passes the other events, such as closing the console, on to the next handler.
        return FALSE;
    }
    std::atomic<int>* flag = abortFlag.load();
    // fetch_add returns the old count, so of two simultaneous events one sees 0 and the other ends
    // the process.
    if (interrupts.fetch_add(1) != 0 || flag == nullptr) {
        ExitProcess(static_cast<UINT>(secondExitStatus.load()));
    }
    flag->store(1);
    return TRUE;
}

} // namespace

void WatchInterrupts(std::atomic<int>& flag, int exitStatus) {
    secondExitStatus.store(exitStatus);
    interrupts.store(0);
    // Set before the handler is registered, because a null flag makes OnControl exit.
    abortFlag.store(&flag);
    SetConsoleCtrlHandler(OnControl, TRUE);
}

void StopWatchingInterrupts() {
    SetConsoleCtrlHandler(OnControl, FALSE);
    abortFlag.store(nullptr);
}
