/*
 * Checks that SampleCurve picks points whose connecting lines follow a curve closely while their
 * number stays within the limit. WorstGap measures the error by walking a much finer grid, and
 * ExpectIncreasingWithEnds checks the order and both ends. The curves are a straight line, two
 * steep ones from the odds classes, and a range of a single place.
 */
#include "analysis/CurveSampling.h"

#include "analysis/ChallengerOdds.h"
#include "analysis/MatchOdds.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The largest distance between f and the line through the samples, at count + 1 even places
// (whole ones when whole is set).
double WorstGap(const std::function<double(double)>& f, const std::vector<SampledPoint>& points,
                int count, bool whole = false) {
    // Needs at least two points with rising x; otherwise there is no segment, or the division
    // below is by zero.
    const double from = points.front().x;
    const double to = points.back().x;
    double worst = 0;
    size_t segment = 1;
    for (int i = 0; i <= count; ++i) {
        double x = from + (to - from) * i / count;
        if (whole) {
            x = std::round(x);
        }
        // x never falls from one step to the next, so the segment only moves forward. The bound
        // keeps points[segment] valid at the last place.
        while (segment + 1 < points.size() && points[segment].x < x) {
            ++segment;
        }
        const SampledPoint& a = points[segment - 1];
        const SampledPoint& b = points[segment];
        const double onLine = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        worst = std::max(worst, std::fabs(f(x) - onLine));
    }
    return worst;
}

void ExpectIncreasingWithEnds(const std::vector<SampledPoint>& points, double from, double to) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front().x, from);
    EXPECT_EQ(points.back().x, to);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_LT(points[i - 1].x, points[i].x);
    }
}

TEST(CurveSamplingTest, AStraightLineKeepsTheGrid) {
    // 51 points are the ends and 49 places between them, steps of 2 if evenly spaced. A straight
    // line gives no reason to add more.
    const auto points = SampleCurve([](double x) { return 3 * x - 1; }, 0, 100, {});
    EXPECT_EQ(points.size(), 51u);
    ExpectIncreasingWithEnds(points, 0, 100);
}

TEST(CurveSamplingTest, ASteepMatchCurveIsRefinedWhereItRises) {
    const MatchRule rule = MatchRuleFor(1000, 0, 0);
    auto matchWin = [&](double percent) {
        return static_cast<double>(
            ComputeMatchOdds(rule, NominalGameOdds(static_cast<long double>(percent))).win);
    };
    const SamplingLimits limits;
    const auto points = SampleCurve(matchWin, 0, 100, limits);
    ExpectIncreasingWithEnds(points, 0, 100);
    EXPECT_LE(points.size(), static_cast<size_t>(limits.maxPoints));
    // On the even grid alone the line would miss the rise between 48 % and 52 % by far.
    EXPECT_LT(WorstGap(matchWin, points, 20000), 0.01);
}

TEST(CurveSamplingTest, WeeksOfAChallengeOverABillionWeeksAreWholeAndFollowTheRise) {
    const CChallengerCurve curve(ComputeMatchOdds(MatchRuleFor(10, 0, 0), {0.3L, 0.7L}), 7,
                                 999999999);
    // The cast drops any fraction, so this curve is a staircase between whole weeks. That is why
    // the samples and the places WorstGap tests must be whole.
    auto share = [&](double week) {
        return static_cast<double>(curve.ShareWonByWeek(static_cast<int64_t>(week)));
    };
    SamplingLimits limits;
    limits.wholeX = true;
    const auto points = SampleCurve(share, 0, 999999999, limits);
    ExpectIncreasingWithEnds(points, 0, 999999999);
    EXPECT_LE(points.size(), static_cast<size_t>(limits.maxPoints));
    for (const SampledPoint& p : points) {
        EXPECT_EQ(p.x, std::round(p.x));
    }
    // Half the worlds have won within a few thousand weeks; the samples see that rise.
    const double halfWeek = static_cast<double>(*curve.WeeksToReach(0.5L));
    ASSERT_LT(halfWeek, 1e5);
    std::vector<SampledPoint> early;
    for (const SampledPoint& p : points) {
        // Only the part up to 20 times the half week is measured. 10000 even places over the whole
        // range would lie about 100,000 weeks apart and step over the rise.
        if (p.x <= 20 * halfWeek) {
            early.push_back(p);
        }
    }
    // Makes sure that the gap is measured over real samples of the rise and not over one or two
    // long lines.
    ASSERT_GE(early.size(), 10u);
    EXPECT_LT(WorstGap(share, early, 10000, true), 0.01);
}

TEST(CurveSamplingTest, ARangeOfOnePlaceIsOnePoint) {
    // Both ends are 7, so there is no width to divide and a single sample is the whole curve.
    const auto points = SampleCurve([](double) { return 0.5; }, 7, 7, {});
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 7);
    EXPECT_EQ(points[0].y, 0.5);
}

} // namespace
