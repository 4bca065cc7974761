/*
 * Tabulates the match-win probability over per-game rates of 0..100 % in even steps, using the
 * nominal odds.
 */
#include "analysis/MatchWinCurve.h"

#include <algorithm>

std::vector<CurvePoint> MatchWinCurve(const MatchRule& rule, int steps) {
    const int count = std::max(steps, 1);
    std::vector<CurvePoint> points;
    points.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        // Multiplying first makes the last point exactly 100.
        const long double percent = 100.0L * i / count;
        const MatchOdds odds = ComputeMatchOdds(rule, NominalGameOdds(percent));
        points.push_back({static_cast<double>(percent), static_cast<double>(odds.win)});
    }
    return points;
}
