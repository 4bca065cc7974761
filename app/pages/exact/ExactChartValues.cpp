#include "app/pages/exact/ExactChartValues.h"

#include "analysis/ExactReport.h"
#include "app/widgets/ChartStyle.h"

#include <algorithm>

namespace {

// A list of many first-to values would draw an unreadable bundle of curves.
constexpr size_t kMaxCurves = kCurveColourCount;
// A long match has hundreds of thousands of scores; the likeliest ones, in their order, make the
// picture.
constexpr size_t kMaxBars = 41;

// A curve of a long match costs a few milliseconds a point: a stale one is left unfinished.
MatchWinCurve CurveFor(const ExactInputs& in, int32_t firstTo, const std::function<bool()>& stale) {
    const MatchRule rule = MatchRuleFor(firstTo, in.handicapMode, in.handicapAmount);
    auto matchWin = [&rule, &stale](double percent) {
        if (stale())
            return 0.0;
        const GameOdds game = NominalGameOdds(static_cast<long double>(percent));
        return static_cast<double>(ComputeMatchOdds(rule, game).win);
    };
    return {firstTo, SampleCurve(matchWin, 0, 100, SamplingLimits{})};
}

std::vector<FinalScore> LikeliestInOrder(std::vector<FinalScore> scores) {
    if (scores.size() <= kMaxBars)
        return scores;
    std::vector<long double> sorted;
    for (const FinalScore& score : scores)
        sorted.push_back(score.probability);
    std::nth_element(sorted.begin(), sorted.begin() + (kMaxBars - 1), sorted.end(),
                     std::greater<>());
    const long double smallest = sorted[kMaxBars - 1];
    std::vector<FinalScore> kept;
    for (const FinalScore& score : scores) {
        if (score.probability >= smallest && kept.size() < kMaxBars)
            kept.push_back(score);
    }
    return kept;
}

} // namespace

bool ComputeExactChartValues(const ExactPageInputs& inputs, const std::function<bool()>& stale,
                             ExactChartValues& values) {
    const ExactInputs& in = inputs.exact;
    values = ExactChartValues();
    for (int32_t firstTo : inputs.sweepFirstTos) {
        if (values.matchWin.size() == kMaxCurves)
            break;
        if (stale())
            return false;
        if (firstTo <= kLongestExactMatch)
            values.matchWin.push_back(CurveFor(in, firstTo, stale));
    }
    if (stale())
        return false;
    if (in.firstTo > kLongestExactMatch)
        return true;
    const GameOdds game = GeneratorGameOdds(in.rateHundredths);
    values.challenge = ComputeMatchOdds(MatchRuleFor(in.firstTo, 0, 0), game);
    if (stale())
        return false;
    std::vector<FinalScore> all =
        FinalScores(MatchRuleFor(in.firstTo, in.handicapMode, in.handicapAmount), game);
    values.finalScoreCount = all.size();
    values.finalScores = LikeliestInOrder(std::move(all));
    return true;
}
