// The kernel every machine runs: each lane played on its own, one game after another, with no
// branch per game; only the end of a set branches.
#include "simulation/fast/LcgJump.h"
#include "simulation/fast/SetLanes.h"

#include <algorithm>

namespace fast {

namespace {

struct LaneCounters {
    uint32_t random;
    int32_t setsLeft, matchWins, matchLosses, gamesWon, gamesLost, matchesWon, matchesPlayed;
    int32_t sweepsWon, sweepsLost, gameWinStreak, gameLossStreak, longestGameWin, longestGameLoss;
    int32_t matchWinStreak, matchLossStreak, longestMatchWin, longestMatchLoss;
};

// Calls visit(cell of the lane in the state, matching counter) for every quantity of a lane.
template <typename Visit>
void ForEachQuantity(SetLaneState& state, LaneCounters& c, int lane, Visit visit) {
    visit(state.random[lane], c.random);
    visit(state.setsLeft[lane], c.setsLeft);
    visit(state.matchWins[lane], c.matchWins);
    visit(state.matchLosses[lane], c.matchLosses);
    visit(state.gamesWon[lane], c.gamesWon);
    visit(state.gamesLost[lane], c.gamesLost);
    visit(state.matchesWon[lane], c.matchesWon);
    visit(state.matchesPlayed[lane], c.matchesPlayed);
    visit(state.sweepsWon[lane], c.sweepsWon);
    visit(state.sweepsLost[lane], c.sweepsLost);
    visit(state.gameWinStreak[lane], c.gameWinStreak);
    visit(state.gameLossStreak[lane], c.gameLossStreak);
    visit(state.longestGameWin[lane], c.longestGameWin);
    visit(state.longestGameLoss[lane], c.longestGameLoss);
    visit(state.matchWinStreak[lane], c.matchWinStreak);
    visit(state.matchLossStreak[lane], c.matchLossStreak);
    visit(state.longestMatchWin[lane], c.longestMatchWin);
    visit(state.longestMatchLoss[lane], c.longestMatchLoss);
}

LaneCounters LoadLane(SetLaneState& state, int lane) {
    LaneCounters c{};
    ForEachQuantity(state, c, lane, [](auto& cell, auto& value) { value = cell; });
    return c;
}

void StoreLane(SetLaneState& state, LaneCounters c, int lane) {
    ForEachQuantity(state, c, lane, [](auto& cell, auto& value) { cell = value; });
}

// Plays one game and its consequences; returns 1 when it ended a match.
inline int32_t PlayGame(const SetLaneRules& rules, LaneCounters& c) {
    c.random = c.random * kLcgMultiplier + kLcgIncrement;
    const int32_t won = ((c.random >> 16) & 0x7FFFu) < rules.threshold;
    const int32_t lost = 1 - won;
    c.matchWins += won;
    c.matchLosses += lost;
    c.gameWinStreak = (c.gameWinStreak + 1) * won;
    c.gameLossStreak = (c.gameLossStreak + 1) * lost;
    c.longestGameWin = std::max(c.longestGameWin, c.gameWinStreak);
    c.longestGameLoss = std::max(c.longestGameLoss, c.gameLossStreak);
    const int32_t wonMatch = c.matchWins >= rules.winTarget;
    const int32_t lostMatch = c.matchLosses >= rules.lossTarget;
    const int32_t ended = wonMatch | lostMatch;
    c.sweepsWon += wonMatch & (c.matchLosses == 0);
    c.sweepsLost += lostMatch & (c.matchWins == 0);
    c.matchesWon += wonMatch;
    c.matchWinStreak = (c.matchWinStreak + wonMatch) * (1 - lostMatch);
    c.matchLossStreak = (c.matchLossStreak + lostMatch) * (1 - wonMatch);
    c.longestMatchWin = std::max(c.longestMatchWin, c.matchWinStreak);
    c.longestMatchLoss = std::max(c.longestMatchLoss, c.matchLossStreak);
    c.gamesWon += c.matchWins * ended;
    c.gamesLost += c.matchLosses * ended;
    c.matchWins *= 1 - ended;
    c.matchLosses *= 1 - ended;
    c.matchesPlayed += ended;
    return ended;
}

// Logs the finished set and starts the next one; the generator state carries on.
void FinishSet(LaneCounters& c, int lane, SetLaneOutput& output) {
    output.Append(lane, {c.gamesWon, c.gamesLost, c.matchesWon, c.matchesPlayed - c.matchesWon,
                         c.sweepsWon, c.sweepsLost, c.longestGameWin, c.longestGameLoss,
                         c.longestMatchWin, c.longestMatchLoss});
    const uint32_t random = c.random;
    const int32_t setsLeft = c.setsLeft - 1;
    c = LaneCounters{};
    c.random = random;
    c.setsLeft = setsLeft;
}

uint32_t PlayLane(const SetLaneRules& rules, LaneCounters& c, int lane, SetLaneOutput& output,
                  uint32_t maxSteps) {
    uint32_t step = 0;
    while (step < maxSteps && c.setsLeft > 0) {
        ++step;
        if (PlayGame(rules, c) && c.matchesPlayed == rules.matchesPerSet) {
            FinishSet(c, lane, output);
        }
    }
    return step;
}

} // namespace

uint32_t PlaySetLanesPortable(const SetLaneRules& rules, SetLaneState& state, SetLaneOutput& output,
                              uint32_t maxSteps) {
    output.count = 0;
    uint32_t stepsPlayed = 0;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        LaneCounters counters = LoadLane(state, lane);
        stepsPlayed = std::max(stepsPlayed, PlayLane(rules, counters, lane, output, maxSteps));
        StoreLane(state, counters, lane);
    }
    return stepsPlayed;
}

} // namespace fast
