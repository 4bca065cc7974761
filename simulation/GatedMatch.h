#pragma once
// How the reference engine plays one match, whatever its length: games in runs of a bounded
// number, the worker's progress gate passed between runs. A first-to of two billion makes a match
// of billions of games, and an abort must reach it within milliseconds, as it reaches the lane
// kernels between their blocks of games through the same gate.
#include "jobs/ProgressGate.h"

#include <cstdint>

// Under a millisecond of the reference engine's games.
inline constexpr int64_t kGamesBetweenGatePasses = int64_t{1} << 16;

// Plays games with playGame(), which returns true once the match has ended, and passes the gate
// (when there is one) with unitIndex after every kGamesBetweenGatePasses games of the match.
// 1 when the match ended, 0 when the gate stopped it.
template <typename PlayGame>
int PlayGatedMatch(ProgressGate* gate, CWorkData* job, int unitIndex, PlayGame playGame) {
    for (;;) {
        for (int64_t game = 0; game < kGamesBetweenGatePasses; ++game) {
            if (playGame()) {
                return 1;
            }
        }
        if (gate != nullptr && PassGate(*gate, *job, unitIndex) == 0) {
            return 0;
        }
    }
}
