#pragma once
// The challenger's parallel worlds on 16 lanes: what a world kernel reads, the per-lane state it
// carries from one call to the next, and the finished worlds it hands back.
#include "simulation/fast/LaneLayout.h"
#include "simulation/fast/LaneLog.h"

#include <cstdint>

namespace fast {

// A finished world's values, in the order of the world record: challenges made, games won,
// games lost, won (0 or 1), week of the win, challenges lost, number of the winning challenge
// in its week.
inline constexpr int kWorldValueCount = 7;

struct WorldLaneRules {
    uint32_t threshold = 0; // a game is won when the generator output is below it
    int32_t firstTo = 1;
    int32_t challengesPerWeek = 1;
    int32_t weeks = 1;
};

// The kernels need N, K and W of at least 1, and worlds whose games fit in 32 bits. Other
// values go to the reference engine.
bool WorldRulesSupported(int32_t firstTo, int32_t challengesPerWeek, int32_t weeks);

WorldLaneRules MakeWorldLaneRules(int32_t rate, int32_t firstTo, int32_t challengesPerWeek,
                                  int32_t weeks);

struct alignas(64) WorldLaneState {
    alignas(64) uint32_t random[kLaneCount];
    alignas(64) int32_t worldsLeft[kLaneCount];
    alignas(64) int32_t matchWins[kLaneCount]; // games of the challenge in progress
    alignas(64) int32_t matchLosses[kLaneCount];
    alignas(64) int32_t gamesWon[kLaneCount]; // of the world in progress, finished challenges
    alignas(64) int32_t gamesLost[kLaneCount];
    alignas(64) int32_t challengesLost[kLaneCount];
    alignas(64) int32_t numberInWeek[kLaneCount]; // of the challenge in progress, from 1
    alignas(64) int32_t week[kLaneCount];         // of the challenge in progress, from 1
};

// Lane k from randomStarts[k] with worldQuotas[k] worlds to play, every world at its start.
void ResetWorldLanes(WorldLaneState& state, const uint32_t* randomStarts,
                     const int32_t* worldQuotas);

bool WorldLanesFinished(const WorldLaneState& state);

// The worlds finished in one kernel call.
using WorldLaneOutput = LaneLog<kWorldValueCount>;

// Every kernel plays up to maxSteps games in each lane (fewer once every lane has played its
// quota), replaces the log's contents with the worlds finished within the lanes' quotas and
// returns the games played per lane. maxSteps must stay within MaxWorldStepsForOutput.
using WorldLaneKernel = uint32_t (*)(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&,
                                     uint32_t maxSteps);

uint32_t MaxWorldStepsForOutput(const WorldLaneRules& rules);

// The vector kernels play games in pairs from this first-to on: a world that ended in a pair of
// games is finished after the next pair, in which a challenge begun by the first game of the
// pair cannot end yet.
inline constexpr int32_t kGamePairsFirstTo = 4;

uint32_t PlayWorldLanesPortable(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&, uint32_t);
uint32_t PlayWorldLanesAvx2(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&, uint32_t);
uint32_t PlayWorldLanesAvx512(const WorldLaneRules&, WorldLaneState&, WorldLaneOutput&, uint32_t);

} // namespace fast
