#pragma once
// The questions asked the other way round: which per-game rate gives a wanted match-win
// probability, and which head start makes a match most nearly even.
#include "analysis/MatchOdds.h"

// The per-game win probability (0..1) at which a match under rule is won with probability
// target; 0 for a target at or below 0 and 1 at or above 1.
long double GameWinForMatchWin(const MatchRule& rule, long double target);

struct EvenHandicap {
    int mode = 0; // 0 none, 1 given to the opponent, 2 received
    int amount = 0;
    long double matchWin = 0;
};

// Among no handicap and every head start of 1..N-1 games given or received, the one whose
// match-win probability is closest to 1/2; on a tie the smaller head start.
EvenHandicap MostEvenHandicap(int firstTo, const GameOdds& game);
