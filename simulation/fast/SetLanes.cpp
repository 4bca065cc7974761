/*
 * Derives the rules the set kernels run on and prepares and tests their lane state.
 * LaneRulesSupported must hold before MakeSetLaneRules, which subtracts without checking, and
 * ResetSetLanes comes before the first kernel call. The log limit rests on the shortest possible
 * set, the counter limits on the longest.
 */
#include "simulation/fast/SetLanes.h"

#include "simulation/fast/WinThreshold.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace fast {

bool LaneRulesSupported(int32_t firstTo, int32_t handicapGiven, int32_t handicapReceived,
                        int32_t matchesPerSet) {
    const auto handicapFits = [firstTo](int32_t h) { return h >= 0 && h < firstTo; };
    if (firstTo < 1 || !handicapFits(handicapGiven) || !handicapFits(handicapReceived) ||
        matchesPerSet < 1) {
        return false;
    }
    // The lanes count in 32 bits: a set may not hold more games than that range.
    const int64_t longestMatch = int64_t{firstTo} * 2 - handicapGiven - handicapReceived - 1;
    // First to 5 with 1 game given lasts at most 8 games: 4 wins, 3 losses and the deciding one.
    return longestMatch * matchesPerSet <= std::numeric_limits<int32_t>::max();
}

SetLaneRules MakeSetLaneRules(int32_t rate, int32_t firstTo, int32_t handicapGiven,
                              int32_t handicapReceived, int32_t matchesPerSet) {
    SetLaneRules rules;
    rules.threshold = WinThreshold(rate);
    rules.winTarget = firstTo - handicapReceived;
    rules.lossTarget = firstTo - handicapGiven;
    rules.matchesPerSet = matchesPerSet;
    return rules;
}

void ResetSetLanes(SetLaneState& state, const uint32_t* randomStarts, const int32_t* setQuotas) {
    std::memset(&state, 0, sizeof state);
    std::copy(randomStarts, randomStarts + kLaneCount, state.random);
    std::copy(setQuotas, setQuotas + kLaneCount, state.setsLeft);
}

bool SetLanesFinished(const SetLaneState& state) {
    // A lane with no quota counts as finished from the start.
    return std::all_of(state.setsLeft, state.setsLeft + kLaneCount,
                       [](int32_t left) { return left <= 0; });
}

uint32_t MaxStepsForOutput(const SetLaneRules& rules) {
    const int32_t shortestMatch = std::min(rules.winTarget, rules.lossTarget);
    // With targets 5 and 3, a set of 4 matches can end after 12 games.
    return MaxStepsForLog(static_cast<uint64_t>(rules.matchesPerSet) * shortestMatch);
}

bool SetFitsPairedCounters(const SetLaneRules& rules) {
    constexpr int64_t kMaxGamesPerSet = 32767;
    const int64_t longestMatch = int64_t{rules.winTarget} + rules.lossTarget - 1;
    // Targets 5 and 4 allow 8 games a match, so 4095 matches fit (32760 games) and 4096 do not.
    return longestMatch * rules.matchesPerSet <= kMaxGamesPerSet;
}

} // namespace fast
