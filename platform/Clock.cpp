/*
 * Reads the steady and calendar clocks of the standard library for real runs, and keeps a fake
 * clock whose atomic tick moves with each read and sleep.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace {

class CSteadyClock : public CClock {
public:
    uint32_t Tick() override {
        auto since = std::chrono::steady_clock::now().time_since_epoch();
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
        // Keeps the low 32 bits, so the tick after 4294967295 is 0.
        return static_cast<uint32_t>(ms);
    }

    uint32_t CalendarSeconds() override { return static_cast<uint32_t>(std::time(nullptr)); }

    void Sleep(uint32_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

} // namespace

CClock& SystemClock() {
    static CSteadyClock clock;
    return clock;
}

uint32_t CFakeClock::Tick() {
    // fetch_add returns the old value: at tick 100 with step 5, this read gives 100 and the next
    // one 105.
    return tick.fetch_add(readStep.load());
}

void CFakeClock::Sleep(uint32_t milliseconds) {
    tick.fetch_add(milliseconds);
    int count = sleepCount.fetch_add(1) + 1;
    if (onSleep) {
        onSleep(count);
    }
    // Lets the threads a test waits for make progress without real waiting.
    std::this_thread::yield();
}
