#pragma once
// The three charts of the exact-values page, built afresh from the inputs, their values
// (ExactChartValues) and the last runs. Curves are sampled (a few hundred points however long the
// match or the challenge).
#include "app/pages/exact/ExactChartValues.h"
#include "app/pages/exact/ExactPageInputs.h"
#include "simulation/LastRunResults.h"

#include <optional>
#include <vector>

class QChart;

enum ExactChartIndex : int {
    MatchWinChartIndex = 0,
    ChallengerChartIndex = 1,
    FinalScoreChartIndex = 2,
    ExactChartCount = 3
};

// The match-win probability against the per-game rate for each first-to of the sweep list,
// with the last sweep's points.
QChart* MakeMatchWinChart(const ExactPageInputs& inputs, const std::vector<MatchWinCurve>& curves,
                          const std::vector<SetRunCounts>& sweep);
// The share of worlds that have won by each week, with the last challenger run's weeks.
QChart* MakeChallengerChart(const ExactInputs& inputs, const std::optional<MatchOdds>& challenge,
                            const std::optional<ChallengerRunCounts>& run);
// The probability of each final score of one match: the likeliest of scoreCount.
QChart* MakeFinalScoreChart(const ExactInputs& inputs, const std::vector<FinalScore>& shown,
                            size_t scoreCount);
