#pragma once
// The per-thread random source behind every game trial: a 32-bit linear congruential
// generator with 15-bit outputs, and the draw of an integer 1..10000 from it.
#include <cstdint>

class CClock;

inline constexpr uint32_t kRandomMultiplier = 214013;
inline constexpr uint32_t kRandomIncrement = 2531011;

// Seeds the calling thread from the calendar seconds plus the millisecond tick, mixed with the
// worker's index so that workers started within the same millisecond draw differently.
void SeedThreadRandom(CClock& clock, int workerIndex);
// Puts the calling thread's generator into an exact state.
void SetThreadRandomState(uint32_t state);
uint32_t GetThreadRandomState();
// The seed of worker workerIndex of a job seeded with seed; worker 0 keeps the seed itself.
uint32_t MixSeedWithIndex(uint32_t seed, int workerIndex);

// The next 15-bit generator output, 0..32767.
int NextRandomOutput();
// The draw 1..10000 that a generator output gives.
int DrawFromOutput(int output);
// The next draw of the calling thread, 1..10000.
int DrawHundredths();
// One game: won when rate (hundredths of a percent) is at least the next draw.
bool WinsGame(int rate);
// A percentage as whole hundredths, truncated: 33.3 gives 3329.
int PercentToHundredths(double percent);
