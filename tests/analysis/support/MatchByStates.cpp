/*
 * Walks the whole grid of wins and losses, passing each state's probability on to its two
 * successors and collecting it where the match ends.
 */
#include "support/MatchByStates.h"

#include <vector>

StateOutcome PlayByStates(int64_t winsNeeded, int64_t lossesAllowed, long double p) {
    StateOutcome outcome;
    // reach[i][j]: probability that the match passes through i wins and j losses.
    std::vector<std::vector<long double>> reach(winsNeeded + 1,
                                                std::vector<long double>(lossesAllowed + 1, 0));
    reach[0][0] = 1;
    // Row by row, both predecessors of a state, (i - 1, j) and (i, j - 1), are finished before it
    // is read.
    for (int64_t i = 0; i <= winsNeeded; ++i) {
        for (int64_t j = 0; j <= lossesAllowed; ++j) {
            const long double here = reach[i][j];
            // The corner with both counts full stays at 0, since its neighbours end the match and
            // pass nothing on.
            if (i == winsNeeded || j == lossesAllowed) {
                (i == winsNeeded ? outcome.win : outcome.lose) += here;
                outcome.expectedGames += here * static_cast<long double>(i + j);
                if (here > 0) {
                    outcome.finals[{i, j}] = here;
                }
                continue;
            }
            reach[i + 1][j] += here * p;
            reach[i][j + 1] += here * (1 - p);
        }
    }
    return outcome;
}
