#pragma once
// The two AVX2 world kernels behind PlayWorldLanesAvx2, as for AVX-512: one game at a time for any
// challenge length, and games in pairs where no challenge ends in fewer than kGamePairsFirstTo
// games.
#include "simulation/fast/WorldLanes.h"

namespace fast {

uint32_t PlayWorldLanesAvx2Single(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&,
                                  uint32_t);
uint32_t PlayWorldLanesAvx2GamePairs(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&,
                                     uint32_t);

} // namespace fast
