#pragma once
// An independent check of the match formulas: the probability of every (wins, losses) state
// of a match, pushed forward game by game.
#include <cstdint>
#include <map>
#include <utility>

struct StateOutcome {
    long double win = 0;
    long double lose = 0;
    long double expectedGames = 0;
    // Final (wins, losses) and their probabilities.
    std::map<std::pair<int64_t, int64_t>, long double> finals;
};

StateOutcome PlayByStates(int64_t winsNeeded, int64_t lossesAllowed, long double p);
