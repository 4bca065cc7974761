#pragma once
// The estimates of one table line: match and per-game win rates, the 95 % interval of the
// per-game rate, and the chance to win a first-to-N match at the estimate and at both ends.
#include "analysis/WilsonInterval.h"

struct OpponentLine;

struct OpponentOdds {
    bool hasDecisions = false;    // some match was won or lost
    long double matchWinRate = 0; // wins / (wins + losses)
    bool hasGames = false;
    long double gameWinRate = 0;
    RateInterval interval;
    long double chance = 0; // first to N at gameWinRate
    long double chanceLow = 0;
    long double chanceHigh = 0;
};

OpponentOdds ComputeOpponentOdds(const OpponentLine& line, int firstTo);
