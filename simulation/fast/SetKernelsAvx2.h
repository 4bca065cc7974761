#pragma once
// The two AVX2 set kernels behind PlaySetLanesAvx2, as for AVX-512: counters in 32-bit lanes for
// any set the lanes support, and pairs of counters in the two 16-bit halves of a lane for sets
// short enough (SetFitsPairedCounters).
#include "simulation/fast/SetLanes.h"

namespace fast {

uint32_t PlaySetLanesAvx2Wide(const SetLaneRules&, SetLaneState&, SetLaneOutput&, uint32_t);
uint32_t PlaySetLanesAvx2Paired(const SetLaneRules&, SetLaneState&, SetLaneOutput&, uint32_t);

} // namespace fast
