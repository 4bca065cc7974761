#pragma once
// How the reference engine plays one match, whatever its length: games in runs of a bounded
// number, the worker's progress gate passed between runs. A first-to of two billion makes a match
// of billions of games, and an abort must reach it within milliseconds, as it reaches the lane
// kernels between their blocks of games through the same gate.
#include "jobs/ProgressGate.h"

#include <algorithm>

// The most either side's count grows in one run: a run is under a millisecond of the reference
// engine's games.
inline constexpr int kGatedRunGames = 1 << 15;

// Plays a match whose counts, wins and losses (which playGame() counts each game in), end it on
// reaching winsToEnd or lossesToEnd, and passes the gate (when there is one) with unitIndex
// between runs. Within a run a game costs what it costs in a plain loop: the run only brings the
// match's own bounds nearer. 1 when the match ended, 0 when the gate stopped it.
template <typename PlayGame>
int PlayGatedMatch(ProgressGate* gate, CWorkData* job, int unitIndex, const int& wins,
                   const int& losses, int winsToEnd, int lossesToEnd, PlayGame playGame) {
    for (;;) {
        const int winsBound = wins + std::min(kGatedRunGames, winsToEnd - wins);
        const int lossesBound = losses + std::min(kGatedRunGames, lossesToEnd - losses);
        do {
            playGame();
        } while (wins < winsBound && losses < lossesBound);
        if (wins >= winsToEnd || losses >= lossesToEnd) {
            return 1;
        }
        if (gate != nullptr && PassGate(*gate, *job, unitIndex) == 0) {
            return 0;
        }
    }
}
