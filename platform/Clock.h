#pragma once
// Time as the jobs see it: a wrapping 32-bit millisecond tick, calendar seconds and a pause.
// Jobs reach time only through a CClock, so tests can drive it with CFakeClock.
#include <atomic>
#include <cstdint>
#include <functional>

class CClock {
public:
    virtual ~CClock() = default;

    // Milliseconds since an arbitrary start; wraps at 2^32, so compare by unsigned difference.
    virtual uint32_t Tick() = 0;
    // Low 32 bits of the seconds since 1970-01-01 UTC.
    virtual uint32_t CalendarSeconds() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
};

// The steady clock of the running system.
CClock& SystemClock();

// A clock that moves only when told. Every Tick() read advances it by the read step, and
// Sleep advances it by the time asked for and then calls the sleep hook. All members may be
// used from several threads; set the hook before the clock is shared.
class CFakeClock : public CClock {
public:
    uint32_t Tick() override;
    uint32_t CalendarSeconds() override { return seconds.load(); }
    void Sleep(uint32_t milliseconds) override;

    void SetTick(uint32_t value) { tick.store(value); }
    void Advance(uint32_t milliseconds) { tick.fetch_add(milliseconds); }
    void SetReadStep(uint32_t milliseconds) { readStep.store(milliseconds); }
    void SetCalendarSeconds(uint32_t value) { seconds.store(value); }
    int GetSleepCount() const { return sleepCount.load(); }

    // Called after each Sleep with the number of sleeps so far.
    std::function<void(int)> onSleep;

private:
    std::atomic<uint32_t> tick{0};
    std::atomic<uint32_t> readStep{0};
    std::atomic<uint32_t> seconds{0};
    std::atomic<int> sleepCount{0};
};
