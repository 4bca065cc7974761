/*
 * Checks the rules and prepares the lane state for the world kernels. WorldRulesSupported has to
 * be asked first, since MakeWorldLaneRules copies its values unchecked. ResetWorldLanes then sets
 * the quotas, which the kernels count down until WorldLanesFinished is true.
 */
#include "simulation/fast/WorldLanes.h"

#include "simulation/fast/WinThreshold.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace fast {

bool WorldRulesSupported(int32_t firstTo, int32_t challengesPerWeek, int32_t weeks) {
    if (firstTo < 1 || challengesPerWeek < 1 || weeks < 1) {
        return false;
    }
    // The lanes count in 32 bits: a world that gives up may not hold more games than that.
    const int64_t longestChallenge = int64_t{firstTo} * 2 - 1;
    const int64_t limit = std::numeric_limits<int32_t>::max();
    const int64_t challenges = int64_t{challengesPerWeek} * weeks;
    // Dividing the limit avoids a product that could overflow even 64 bits. With firstTo 10 a
    // challenge lasts at most 19 games, so up to 113025455 challenges pass.
    return challenges <= limit / longestChallenge;
}

WorldLaneRules MakeWorldLaneRules(int32_t rate, int32_t firstTo, int32_t challengesPerWeek,
                                  int32_t weeks) {
    WorldLaneRules rules;
    rules.threshold = WinThreshold(rate);
    rules.firstTo = firstTo;
    rules.challengesPerWeek = challengesPerWeek;
    rules.weeks = weeks;
    return rules;
}

void ResetWorldLanes(WorldLaneState& state, const uint32_t* randomStarts,
                     const int32_t* worldQuotas) {
    // Clearing comes first, as it would wipe the values set below.
    std::memset(&state, 0, sizeof state);
    std::copy(randomStarts, randomStarts + kLaneCount, state.random);
    std::copy(worldQuotas, worldQuotas + kLaneCount, state.worldsLeft);
    std::fill(state.numberInWeek, state.numberInWeek + kLaneCount, 1);
    std::fill(state.week, state.week + kLaneCount, 1);
}

bool WorldLanesFinished(const WorldLaneState& state) {
    // A lane given a quota of 0 is finished from the start.
    return std::all_of(state.worldsLeft, state.worldsLeft + kLaneCount,
                       [](int32_t left) { return left <= 0; });
}

uint32_t MaxWorldStepsForOutput(const WorldLaneRules& rules) {
    // Every world takes at least N games.
    return MaxStepsForLog(static_cast<uint64_t>(rules.firstTo));
}

} // namespace fast
