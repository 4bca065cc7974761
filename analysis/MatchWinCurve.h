#pragma once
// The match-win probability as a function of the per-game rate, for drawing it.
#include "analysis/MatchOdds.h"

#include <vector>

struct CurvePoint {
    double percent = 0;  // per-game win rate
    double matchWin = 0; // 0..1
};

// steps + 1 points at evenly spaced rates from 0 to 100 % (steps at least 1), at the rates as
// typed.
std::vector<CurvePoint> MatchWinCurve(const MatchRule& rule, int steps);
