#pragma once
// The numbers the three charts of the exact-values page are drawn from. At the longest matches
// they take a good part of a second, so they are computed off the GUI thread and the charts are
// drawn from them on it.
#include "analysis/CurveSampling.h"
#include "analysis/MatchOdds.h"
#include "app/pages/exact/ExactPageInputs.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The match-win probability (0..1) against the per-game rate in percent.
struct MatchWinCurve {
    int32_t firstTo = 0;
    std::vector<SampledPoint> points;
};

struct ExactChartValues {
    // One per first-to of the sweep list up to the longest match, as many as there are colours.
    std::vector<MatchWinCurve> matchWin;
    // The odds of one challenge; none beyond the longest match.
    std::optional<MatchOdds> challenge;
    // The likeliest final scores, in the order FinalScores gives them, and how many scores are
    // not negligible in all.
    std::vector<FinalScore> finalScores;
    size_t finalScoreCount = 0;
};

// false when stale() turned true on the way: the values are then incomplete.
bool ComputeExactChartValues(const ExactPageInputs& inputs, const std::function<bool()>& stale,
                             ExactChartValues& values);
