#pragma once
// The two AVX-512 set kernels behind PlaySetLanesAvx512: counters in 32-bit lanes for any set the
// lanes support, and pairs of counters in the two 16-bit halves of a lane for sets short enough.
#include "simulation/fast/SetLanes.h"

namespace fast {

uint32_t PlaySetLanesAvx512Wide(const SetLaneRules&, SetLaneState&, SetLaneOutput&, uint32_t);
uint32_t PlaySetLanesAvx512Paired(const SetLaneRules&, SetLaneState&, SetLaneOutput&, uint32_t);

} // namespace fast
