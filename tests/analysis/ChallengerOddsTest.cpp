/*
 * Checks CChallengerCurve, the chances of a challenger who plays a fixed number of challenges a
 * week until the first win or the end of the budget. The expected values come from plain loops
 * over weeks or challenges, from powers worked out by hand, and from the limits where a win is
 * impossible or certain. Curve builds the object for each test, and SumChallenges is the slow
 * reference for the means and the median.
 */
#include "analysis/ChallengerOdds.h"

#include "support/LongNear.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The two odds add up to 1, so a challenge is either won or lost.
CChallengerCurve Curve(long double q, int64_t perWeek, int64_t weeks) {
    MatchOdds challenge;
    challenge.win = q;
    challenge.lose = 1 - q;
    return CChallengerCurve(challenge, perWeek, weeks);
}

TEST(ChallengerOddsTest, OneChallengeAWeekFollowsTheGeometricDistribution) {
    // The rates run from nearly hopeless to nearly certain, so a loss of precision at either end
    // would show.
    for (long double q : {0.5L, 0.0713L, 0.999L, 1e-9L}) {
        const CChallengerCurve curve = Curve(q, 1, 100);
        long double wonBy = 0;
        long double notYet = 1;
        for (int64_t week = 1; week <= 100; ++week) {
            // notYet is the chance that all earlier weeks were lost, so it is used before it is
            // updated. With q = 0.5 the first two weeks give 0.5 and then 0.75.
            wonBy += q * notYet; // the first win in this week
            notYet *= 1 - q;
            ASSERT_TRUE(LongNear(curve.ShareWonByWeek(week), wonBy, 1e-17L))
                << "q " << (double)q << " week " << week;
        }
    }
}

TEST(ChallengerOddsTest, KChallengesAWeekCountAsKGeometricSteps) {
    const CChallengerCurve weekly = Curve(0.07L, 3, 52);
    // 156 is 3 * 52, so each week of the first curve has its match at three times that week in the
    // second. Week 0 is compared too.
    const CChallengerCurve single = Curve(0.07L, 1, 156);
    for (int64_t week = 0; week <= 52; ++week) {
        EXPECT_TRUE(LongNear(weekly.ShareWonByWeek(week), single.ShareWonByWeek(3 * week), 1e-17L));
    }
}

TEST(ChallengerOddsTest, WeeksToReachAShareIncludingExactTies) {
    struct Case {
        long double q;
        int64_t perWeek;
        long double share;
        int64_t week;
    };
    // 0.5^4 = 0.0625 is the first power at or below 0.1, 0.5^7 the first at or below 0.01.
    for (const Case& c : {Case{0.5L, 1, 0.5L, 1}, Case{0.5L, 1, 0.75L, 2}, Case{0.5L, 1, 0.9L, 4},
                          Case{0.5L, 1, 0.99L, 7}, Case{0.5L, 2, 0.9L, 2}, Case{0.1L, 1, 0.5L, 7},
                          Case{1, 5, 0.99L, 1}, Case{0.3L, 1, 0, 0}}) {
        // The answer is the first week in which the chance of no win is at or below 1 - share. For
        // q = 0.1 and one half, 0.9^6 = 0.531 is still too much and 0.9^7 = 0.478 is enough, so 7.
        // With two challenges a week at 0.5, 0.9 is reached after four challenges, in week 2.
        const std::optional<int64_t> week = Curve(c.q, c.perWeek, 10).WeeksToReach(c.share);
        ASSERT_TRUE(week.has_value());
        EXPECT_EQ(*week, c.week) << (double)c.q << " " << c.perWeek << " " << (double)c.share;
    }
    // No week exists when a win is impossible or when a share of 1 is asked of odds below 1. In
    // the last case the week would be near 7e3999, far beyond int64_t.
    EXPECT_FALSE(Curve(0, 1, 10).WeeksToReach(0.5L).has_value());
    EXPECT_FALSE(Curve(0.5L, 1, 10).WeeksToReach(1).has_value());
    EXPECT_FALSE(Curve(1e-4000L, 1, 10).WeeksToReach(0.5L).has_value());
}

// The mean winning challenge, the median week and the expected challenges by summing every
// challenge of the budget.
struct Summed {
    // The mean counts only the runs that win within the budget, hence the division by the chance
    // of winning at all.
    long double meanWinning;
    long double expectedChallenges;
    int64_t medianWeek;
};

// q must be above 0, since the result is divided by the chance of a win.
Summed SumChallenges(long double q, int64_t perWeek, int64_t weeks) {
    long double notYet = 1, won = 0, weighted = 0, expected = 0;
    const int64_t budget = perWeek * weeks;
    for (int64_t i = 1; i <= budget; ++i) {
        expected += notYet; // challenge i is made when the first i - 1 were lost
        won += q * notYet;
        weighted += static_cast<long double>(i) * q * notYet;
        notYet *= 1 - q;
    }
    long double wonBy = 0;
    notYet = 1;
    int64_t median = 0;
    for (int64_t i = 1; i <= budget && median == 0; ++i) {
        wonBy += q * notYet;
        notYet *= 1 - q;
        // The median is tested only at the end of a week and against half of the wins within the
        // budget, not half of all runs. With q = 0.3, one challenge a week and 5 weeks, the wins
        // are 0.83193; week 1 has 0.3 and week 2 has 0.51, above 0.415965, so the median is 2.
        if (i % perWeek == 0 && wonBy >= won / 2) {
            median = i / perWeek;
        }
    }
    return {weighted / won, expected, median};
}

TEST(ChallengerOddsTest, MeansAndMedianAgreeWithSummingEveryChallenge) {
    struct Case {
        long double q;
        int64_t perWeek, weeks;
    };
    for (const Case& c : {Case{0.0713L, 7, 52}, Case{0.3L, 1, 5}, Case{1e-9L, 2, 300},
                          Case{1e-12L, 1, 10}, Case{0.999L, 3, 4}, Case{0.0001L, 10, 2000}}) {
        const CChallengerCurve curve = Curve(c.q, c.perWeek, c.weeks);
        const Summed summed = SumChallenges(c.q, c.perWeek, c.weeks);
        const std::string name = std::to_string((double)c.q);
        // The ratio is compared with 1, which makes the tolerance relative; the means range from
        // about 1 to many thousands.
        EXPECT_TRUE(LongNear(*curve.MeanWinningChallenge() / summed.meanWinning, 1, 1e-12L))
            << name;
        EXPECT_TRUE(LongNear(curve.ExpectedChallenges() / summed.expectedChallenges, 1, 1e-12L))
            << name;
        EXPECT_EQ(*curve.MedianWeekOfWin(), summed.medianWeek) << name;
    }
}

TEST(ChallengerOddsTest, ChallengesThatCannotBeWonOrCannotBeLost) {
    // Without a chance to win all 364 challenges are made, and the values that depend on a win are
    // empty.
    const CChallengerCurve never = Curve(0, 7, 52);
    EXPECT_EQ(never.ShareWonByWeek(52), 0);
    EXPECT_EQ(never.ExpectedChallenges(), 7 * 52);
    EXPECT_FALSE(never.MeanWinningChallenge().has_value());
    EXPECT_FALSE(never.MedianWeekOfWin().has_value());

    const CChallengerCurve always = Curve(1, 7, 52);
    EXPECT_EQ(always.ShareWonByWeek(1), 1);
    EXPECT_EQ(always.ExpectedChallenges(), 1);
    EXPECT_EQ(*always.MeanWinningChallenge(), 1);
    EXPECT_EQ(*always.MedianWeekOfWin(), 1);
}

TEST(ChallengerOddsTest, LargestBudgetsStayFinite) {
    // The budget is just below 1e18 challenges, which int64_t still holds. Times q it is
    // 999.999998, the exponent expected below. It is also about a thousand times 1 / q, so the cut
    // at the end hardly moves the mean from 1 / q.
    const CChallengerCurve curve = Curve(1e-15L, 999999999, 999999999);
    EXPECT_TRUE(
        LongNear(curve.ShareWonByWeek(999999999), -std::expm1(-0.999999998L * 1e3L), 1e-12L));
    EXPECT_TRUE(std::isfinite(*curve.MeanWinningChallenge()));
    EXPECT_TRUE(LongNear(*curve.MeanWinningChallenge() * 1e-15L, 1, 1e-6L));
}

} // namespace
