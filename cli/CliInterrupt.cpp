/*
 * Routes SIGINT to a job's abort flag for the lifetime of one object, sharing its state with the
 * handler through file-level variables, so two such objects must not overlap.
 */
#include "cli/CliInterrupt.h"

#include <csignal>
#include <unistd.h>

namespace {

std::atomic<int>* abortFlag = nullptr;
volatile std::sig_atomic_t interrupts = 0;
struct sigaction previous {};

void OnInterrupt(int) {
    if (interrupts != 0 || abortFlag == nullptr) {
        _exit(1);
    }
    interrupts = 1;
    abortFlag->store(1);
}

} // namespace

CInterruptAbort::CInterruptAbort(std::atomic<int>& flag) {
    // Set before the handler is installed, so the first signal finds a flag to raise.
    abortFlag = &flag;
    interrupts = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
}

CInterruptAbort::~CInterruptAbort() {
    sigaction(SIGINT, &previous, nullptr);
    abortFlag = nullptr;
}
