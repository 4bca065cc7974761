/*
 * Counts clock reads and raises the abort flag at exactly one of them, before handing back the
 * time.
 */
#include "support/AbortingClock.h"

uint32_t CAbortingClock::Tick() {
    if (reads.fetch_add(1) + 1 == abortAtRead) {
        abortFlag.store(1);
    }
    return CFakeClock::Tick();
}
