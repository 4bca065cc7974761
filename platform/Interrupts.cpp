/*
 * Turns SIGINT into a store of 1 in the watched flag, and ends the process when another one
 * follows.
 */
#include "platform/Interrupts.h"

#include <csignal>
#include <unistd.h>

namespace {

std::atomic<int>* abortFlag = nullptr;
int secondExitStatus = 1;
volatile std::sig_atomic_t interrupts = 0;
struct sigaction previous {};

void OnInterrupt(int) {
    if (interrupts != 0 || abortFlag == nullptr) {
        // Unlike exit, _exit may be called from a signal handler.
        _exit(secondExitStatus);
    }
    interrupts = 1;
    abortFlag->store(1);
}

} // namespace

void WatchInterrupts(std::atomic<int>& flag, int exitStatus) {
    abortFlag = &flag;
    secondExitStatus = exitStatus;
    interrupts = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
}

void StopWatchingInterrupts() {
    // Restored first, since OnInterrupt ends the process on a null flag.
    sigaction(SIGINT, &previous, nullptr);
    abortFlag = nullptr;
}
