/*
 * Turns the gap between two timer ticks into lateness: at an interval of 5 ms, ticks 25 ms apart
 * count as 20 ms late.
 */
#include "window/StallMeter.h"

#include <algorithm>

namespace {

constexpr int kTickMs = 5;

} // namespace

StallMeter::StallMeter() {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(kTickMs);
    connect(&timer, &QTimer::timeout, this, [this] { Tick(); });
}

void StallMeter::Start() {
    clock.start();
    lastTickMs = 0;
    timer.start();
}

void StallMeter::Reset() {
    // Moves the baseline too, so time before the reset isn't counted.
    lastTickMs = clock.elapsed();
    longestMs = 0;
}

void StallMeter::Tick() {
    const qint64 now = clock.elapsed();
    const int late = static_cast<int>(now - lastTickMs) - kTickMs;
    longestMs = std::max(longestMs, late);
    lastTickMs = now;
}
