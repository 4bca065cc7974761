#pragma once
// Exact results of one match: the player needs winsNeeded games, the opponent lossesAllowed
// (first to N, less the head start credited to either side).
#include "analysis/GameOdds.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct MatchRule {
    int64_t winsNeeded = 1;
    int64_t lossesAllowed = 1;
};

// The rule of first to N under a handicap mode (0 none, 1 given to the opponent, 2 received)
// and amount, which is kept within 0..N-1 as the simulation does. N below 1 counts as 1.
MatchRule MatchRuleFor(int firstTo, int handicapMode, int handicapAmount);

struct MatchOdds {
    long double win = 0;
    long double lose = 0;
    long double expectedGames = 0;
    long double sweepWin = 0;  // won without losing a game (タテ)
    long double sweepLoss = 0; // lost without winning a game
};

MatchOdds ComputeMatchOdds(const MatchRule& rule, const GameOdds& game);
// Only the match-win probability, from the terms of the less likely side: far from an even
// match that side has few terms, so searches over rates and head starts stay fast however long
// the match.
long double MatchWinOdds(const MatchRule& rule, const GameOdds& game);

struct FinalScore {
    int64_t wins = 0;
    int64_t losses = 0;
    long double probability = 0;
};

// The final scores that are not negligible, from the best for the player to the worst: the
// won ones from winsNeeded-0 with more and more losses, then the lost ones from the most wins
// down to 0-lossesAllowed.
std::vector<FinalScore> FinalScores(const MatchRule& rule, const GameOdds& game);

struct ShownFinalScores {
    std::vector<FinalScore> scores; // in the order of FinalScores
    int64_t leftOut = 0;            // scores of at least the minimum that did not fit
};

// The at most `most` likeliest final scores among those of probability at least minimum,
// without listing the others (a match of a billion games has about a million).
ShownFinalScores LikeliestFinalScores(const MatchRule& rule, const GameOdds& game,
                                      long double minimum, size_t most);
