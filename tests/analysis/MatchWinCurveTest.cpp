/*
 * Checks that the curve of match wins over game rates has exact ends, never falls, and passes
 * through known points.
 */
#include "analysis/MatchWinCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchWinCurveTest, RisesFromCertainLossToCertainWin) {
    for (const MatchRule& rule :
         {MatchRule{1, 1}, MatchRule{10, 10}, MatchRule{10, 7}, MatchRule{500, 500}}) {
        const std::vector<CurvePoint> curve = MatchWinCurve(rule, 200);
        // 200 steps have 201 points, as both 0 % and 100 % are included.
        ASSERT_EQ(curve.size(), 201u);
        EXPECT_EQ(curve.front().percent, 0);
        EXPECT_EQ(curve.front().matchWin, 0);
        EXPECT_EQ(curve.back().percent, 100);
        EXPECT_EQ(curve.back().matchWin, 1);
        for (size_t i = 1; i < curve.size(); ++i) {
            EXPECT_GE(curve[i].matchWin, curve[i - 1].matchWin) << rule.winsNeeded << " " << i;
        }
        if (rule.winsNeeded == rule.lossesAllowed) {
            EXPECT_NEAR(curve[100].matchWin, 0.5, 1e-15);
        }
    }
    // With 10 steps, point 9 is the 90 % game rate.
    EXPECT_NEAR(MatchWinCurve({3, 3}, 10)[9].matchWin, 0.99144, 1e-15);
}

} // namespace
