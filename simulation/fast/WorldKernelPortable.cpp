// The world kernel every machine runs: plain code over the 16 lanes, one game of every lane per
// step and no branch per game, which compilers can turn into whatever vectors the target has.
// Only the end of a world branches.
#include "simulation/fast/LcgJump.h"
#include "simulation/fast/WorldLanes.h"

namespace fast {

namespace {

// Plays one game in lane l; returns 1 when it won the lane's world, -1 when the lane gave up
// with it, 0 otherwise.
inline int32_t PlayGame(WorldLaneRules rules, WorldLaneState& s, int l) {
    const uint32_t random = s.random[l] * kLcgMultiplier + kLcgIncrement;
    s.random[l] = random;
    const int32_t won = ((random >> 16) & 0x7FFFu) < rules.threshold;
    const int32_t matchWins = s.matchWins[l] + won;
    const int32_t matchLosses = s.matchLosses[l] + 1 - won;
    const int32_t wonChallenge = matchWins >= rules.firstTo;
    const int32_t lostChallenge = matchLosses >= rules.firstTo;
    const int32_t ended = wonChallenge | lostChallenge;
    s.gamesWon[l] += matchWins * ended;
    s.gamesLost[l] += matchLosses * ended;
    s.matchWins[l] = matchWins * (1 - ended);
    s.matchLosses[l] = matchLosses * (1 - ended);
    s.challengesLost[l] += lostChallenge;
    const int32_t number = s.numberInWeek[l] + lostChallenge;
    const int32_t nextWeek = number > rules.challengesPerWeek;
    s.numberInWeek[l] = number - nextWeek * rules.challengesPerWeek;
    s.week[l] += nextWeek;
    return wonChallenge - (s.week[l] > rules.weeks);
}

// Logs lane l's finished world when it is within the lane's quota, and starts the next world.
void FinishWorld(WorldLaneState& s, int l, int32_t won, WorldLaneOutput& output) {
    if (s.worldsLeft[l] > 0) {
        output.Append(l, {s.challengesLost[l] + won, s.gamesWon[l], s.gamesLost[l], won,
                          s.week[l] * won, s.challengesLost[l], s.numberInWeek[l] * won});
        --s.worldsLeft[l];
    }
    s.gamesWon[l] = 0;
    s.gamesLost[l] = 0;
    s.challengesLost[l] = 0;
    s.numberInWeek[l] = 1;
    s.week[l] = 1;
}

} // namespace

uint32_t PlayWorldLanesPortable(const WorldLaneRules& rules, WorldLaneState& state,
                                WorldLaneOutput& output, uint32_t maxSteps) {
    // A copy the compiler knows no store to the state can change.
    const WorldLaneRules game = rules;
    output.count = 0;
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        int32_t outcomes[kLaneCount];
        int32_t anyEnded = 0;
        for (int lane = 0; lane < kLaneCount; ++lane) {
            outcomes[lane] = PlayGame(game, state, lane);
            anyEnded |= outcomes[lane];
        }
        if (anyEnded == 0) {
            continue;
        }
        for (int lane = 0; lane < kLaneCount; ++lane) {
            if (outcomes[lane] != 0) {
                FinishWorld(state, lane, outcomes[lane] > 0 ? 1 : 0, output);
            }
        }
        if (WorldLanesFinished(state)) {
            break;
        }
    }
    return step;
}

} // namespace fast
