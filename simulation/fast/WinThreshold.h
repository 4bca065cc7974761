#pragma once
// The game trial without floating point: a game is won when rate >= the draw, and the draw is
// non-decreasing in the generator's 15-bit output r, so the wins are exactly the outputs below a
// threshold T.
#include <cstdint>

namespace fast {

inline constexpr uint32_t kGeneratorOutputs = 32768;

// T for a rate in hundredths of a percent: the number of outputs whose draw is at most the rate
// (0 for rates of 0 or less, 32768 for 10000 or more).
uint32_t WinThreshold(int32_t rate);

} // namespace fast
