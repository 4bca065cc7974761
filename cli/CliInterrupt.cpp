/*
 * Ties the watch for interrupts to one object's lifetime, from constructor to destructor.
 */
#include "cli/CliInterrupt.h"

#include "cli/CliExitStatus.h"
#include "platform/Interrupts.h"

CInterruptAbort::CInterruptAbort(std::atomic<int>& flag) {
    WatchInterrupts(flag, kExitAborted);
}

CInterruptAbort::~CInterruptAbort() {
    StopWatchingInterrupts();
}
