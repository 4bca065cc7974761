// The kernel every machine runs: plain code over the 16 lanes, one game of every lane per step
// and no branch per game, which compilers can turn into whatever vectors the target has. Only the
// end of a set branches.
#include "simulation/fast/LcgJump.h"
#include "simulation/fast/SetLanes.h"

#include <algorithm>

namespace fast {

namespace {

// Plays one game in lane l; returns 1 when it ended the lane's set.
inline int32_t PlayGame(SetLaneRules rules, SetLaneState& s, int l) {
    const uint32_t random = s.random[l] * kLcgMultiplier + kLcgIncrement;
    s.random[l] = random;
    const int32_t won = ((random >> 16) & 0x7FFFu) < rules.threshold;
    const int32_t lost = 1 - won;
    const int32_t matchWins = s.matchWins[l] + won;
    const int32_t matchLosses = s.matchLosses[l] + lost;
    s.gameWinStreak[l] = (s.gameWinStreak[l] + 1) * won;
    s.gameLossStreak[l] = (s.gameLossStreak[l] + 1) * lost;
    s.longestGameWin[l] = std::max(s.longestGameWin[l], s.gameWinStreak[l]);
    s.longestGameLoss[l] = std::max(s.longestGameLoss[l], s.gameLossStreak[l]);

    const int32_t wonMatch = matchWins >= rules.winTarget;
    const int32_t lostMatch = matchLosses >= rules.lossTarget;
    const int32_t ended = wonMatch | lostMatch;
    s.sweepsWon[l] += wonMatch & (matchLosses == 0);
    s.sweepsLost[l] += lostMatch & (matchWins == 0);
    s.matchesWon[l] += wonMatch;
    s.matchWinStreak[l] = (s.matchWinStreak[l] + wonMatch) * (1 - lostMatch);
    s.matchLossStreak[l] = (s.matchLossStreak[l] + lostMatch) * (1 - wonMatch);
    s.longestMatchWin[l] = std::max(s.longestMatchWin[l], s.matchWinStreak[l]);
    s.longestMatchLoss[l] = std::max(s.longestMatchLoss[l], s.matchLossStreak[l]);
    s.gamesWon[l] += matchWins * ended;
    s.gamesLost[l] += matchLosses * ended;
    s.matchWins[l] = matchWins * (1 - ended);
    s.matchLosses[l] = matchLosses * (1 - ended);
    s.matchesPlayed[l] += ended;
    return ended & (s.matchesPlayed[l] == rules.matchesPerSet);
}

// Logs lane l's finished set when it is within the lane's quota, and starts the next set.
void FinishSet(SetLaneState& s, int l, SetLaneOutput& output) {
    if (s.setsLeft[l] > 0) {
        output.Append(l, {s.gamesWon[l], s.gamesLost[l], s.matchesWon[l],
                          s.matchesPlayed[l] - s.matchesWon[l], s.sweepsWon[l], s.sweepsLost[l],
                          s.longestGameWin[l], s.longestGameLoss[l], s.longestMatchWin[l],
                          s.longestMatchLoss[l]});
        --s.setsLeft[l];
    }
    for (int32_t* counter :
         {s.gamesWon, s.gamesLost, s.matchesWon, s.matchesPlayed, s.sweepsWon, s.sweepsLost,
          s.gameWinStreak, s.gameLossStreak, s.longestGameWin, s.longestGameLoss, s.matchWinStreak,
          s.matchLossStreak, s.longestMatchWin, s.longestMatchLoss}) {
        counter[l] = 0;
    }
}

} // namespace

uint32_t PlaySetLanesPortable(const SetLaneRules& rules, SetLaneState& state, SetLaneOutput& output,
                              uint32_t maxSteps) {
    // A copy the compiler knows no store to the state can change.
    const SetLaneRules game = rules;
    output.count = 0;
    uint32_t step = 0;
    while (step < maxSteps) {
        ++step;
        int32_t setEnded = 0;
        for (int lane = 0; lane < kLaneCount; ++lane) {
            setEnded |= PlayGame(game, state, lane);
        }
        if (setEnded == 0) {
            continue;
        }
        for (int lane = 0; lane < kLaneCount; ++lane) {
            if (state.matchesPlayed[lane] == game.matchesPerSet) {
                FinishSet(state, lane, output);
            }
        }
        if (SetLanesFinished(state)) {
            break;
        }
    }
    return step;
}

} // namespace fast
