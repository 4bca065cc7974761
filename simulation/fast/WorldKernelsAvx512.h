#pragma once
// The two AVX-512 world kernels behind PlayWorldLanesAvx512: one game at a time for any challenge
// length, and games in pairs where no challenge ends in fewer than kGamePairsFirstTo games.
#include "simulation/fast/WorldLanes.h"

namespace fast {

uint32_t PlayWorldLanesAvx512Single(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&,
                                    uint32_t);
uint32_t PlayWorldLanesAvx512GamePairs(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&,
                                       uint32_t);

} // namespace fast
