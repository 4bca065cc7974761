#pragma once
// The two AVX-512 world kernels behind PlayWorldLanesAvx512: one game at a time for any challenge
// length, and games in pairs where no challenge ends in fewer than kGamePairsFirstTo games.
#include "simulation/fast/WorldLanes.h"

namespace fast {

// A world that ended in a pair of games is finished after the next pair, in which a challenge
// begun by the first game of the pair cannot end yet.
inline constexpr int32_t kGamePairsFirstTo = 4;

uint32_t PlayWorldLanesAvx512Single(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&,
                                    uint32_t);
uint32_t PlayWorldLanesAvx512GamePairs(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&,
                                       uint32_t);

} // namespace fast
