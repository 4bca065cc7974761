/*
 * Keeps one generator state per thread, so workers draw without a lock and without disturbing each
 * other. A thread is seeded or given a state first; each draw then advances the state once, scales
 * the output to 1..10000 and compares it with the rate.
 */
#include "simulation/RandomSource.h"

#include "platform/Clock.h"

namespace {

// A thread that was never seeded starts from 1.
thread_local uint32_t threadState = 1;

} // namespace

void SeedThreadRandom(CClock& clock, int workerIndex) {
    uint32_t seed = clock.CalendarSeconds() + clock.Tick();
    threadState = MixSeedWithIndex(seed, workerIndex);
}

void SetThreadRandomState(uint32_t state) {
    threadState = state;
}

uint32_t GetThreadRandomState() {
    return threadState;
}

uint32_t MixSeedWithIndex(uint32_t seed, int workerIndex) {
    if (workerIndex == 0) {
        // The main worker's state is thus the job's seed itself, which can be put back with
        // SetThreadRandomState.
        return seed;
    }
    // A bijective scramble of the index, so every worker lands far from the others.
    uint32_t mix = static_cast<uint32_t>(workerIndex) * 0x9E3779B9u;
    mix ^= mix >> 16;
    mix *= 0x85EBCA6Bu;
    mix ^= mix >> 13;
    return seed ^ mix;
}

int NextRandomOutput() {
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus. From state 1 the
    // next state is 2745024, the output 41 and the draw 13.
    threadState = threadState * kRandomMultiplier + kRandomIncrement;
    return static_cast<int>((threadState >> 16) & 0x7FFF);
}

int DrawFromOutput(int output) {
    // The last factor is 1/32768, and the cast cuts toward zero: output 0 gives 1, 16383 gives
    // 5000, 16384 gives 5001 and 32767 gives 10000.
    return 1 - static_cast<int>(static_cast<double>(output) * -10000.0 * 0.000030517578125);
}

int DrawHundredths() {
    return DrawFromOutput(NextRandomOutput());
}

bool WinsGame(int rate) {
    // Rate 0 never wins and rate 10000 always does, as draws run from 1 to 10000. Rate 5000 wins
    // on outputs 0..16383, exactly half of them.
    return rate >= DrawHundredths();
}

int PercentToHundredths(double percent) {
    return static_cast<int>(percent * 100.0);
}
