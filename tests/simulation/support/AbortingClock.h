#pragma once
// A fake clock that asks a job to stop at its nth read. The progress gate looks at the abort flag
// first and then reads the clock once, so a gate that reads this clock on every pass (and
// nowhere else) stops at pass n + 1.
#include "platform/Clock.h"

#include <atomic>
#include <cstdint>

class CAbortingClock : public CFakeClock {
public:
    CAbortingClock(std::atomic<int>& abortFlag, uint32_t abortAtRead)
        : abortFlag(abortFlag), abortAtRead(abortAtRead) {}

    uint32_t Tick() override;

private:
    std::atomic<int>& abortFlag;
    const uint32_t abortAtRead;
    std::atomic<uint32_t> reads{0};
};
