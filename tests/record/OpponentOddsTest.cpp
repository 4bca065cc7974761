#include "record/OpponentOdds.h"

#include "record/OpponentLine.h"

#include <gtest/gtest.h>

namespace {

struct OddsCase {
    long long won;
    long long lost;
    int firstTo;
    // Worked out by hand: Wilson centre (k + z²/2) / (n + z²), half-width
    // z·sqrt(k(n-k)/n + z²/4) / (n + z²) with z = 1.959964; first to 2 at p is p²(1 + 2(1-p)),
    // first to 3 is p³(1 + 3(1-p) + 6(1-p)²).
    double low;
    double high;
    double chance;
    double chanceLow;
    double chanceHigh;
};

class OpponentOddsTest : public ::testing::TestWithParam<OddsCase> {};

TEST_P(OpponentOddsTest, MatchesHandComputedIntervalAndChances) {
    const OddsCase& c = GetParam();
    OpponentLine line;
    line.gamesWon = c.won;
    line.gamesLost = c.lost;
    const OpponentOdds odds = ComputeOpponentOdds(line, c.firstTo);
    ASSERT_TRUE(odds.hasGames);
    EXPECT_NEAR(static_cast<double>(odds.gameWinRate),
                static_cast<double>(c.won) / static_cast<double>(c.won + c.lost), 1e-12);
    EXPECT_NEAR(static_cast<double>(odds.interval.low), c.low, 5e-6);
    EXPECT_NEAR(static_cast<double>(odds.interval.high), c.high, 5e-6);
    EXPECT_NEAR(static_cast<double>(odds.chance), c.chance, 5e-6);
    EXPECT_NEAR(static_cast<double>(odds.chanceLow), c.chanceLow, 5e-6);
    EXPECT_NEAR(static_cast<double>(odds.chanceHigh), c.chanceHigh, 5e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OpponentOddsTest,
    ::testing::Values(
        // 5 of 10: centre 0.5, half-width 0.263407; first to 2 at 0.236593 is 0.141442.
        OddsCase{5, 5, 2, 0.236593, 0.763407, 0.5, 0.141442, 0.858558},
        // 10 of 10: centre 0.861235, half-width 0.138767, the top held at 1.
        OddsCase{10, 0, 1, 0.722467, 1.0, 1.0, 0.722467, 1.0},
        // 0 of 10: the mirror image.
        OddsCase{0, 10, 1, 0.0, 0.277533, 0.0, 0.0, 0.277533},
        // 3 of 5, first to 3 at 0.6 is 0.216 x 3.16 = 0.68256; ends 0.230724 and 0.882379.
        OddsCase{3, 2, 3, 0.230724, 0.882379, 0.68256, 0.084239, 0.986463}));

TEST(OpponentOddsTest, LineWithoutGamesOrDecisionsHasNoRates) {
    OpponentLine line;
    AddMatch(line, "2015-01-01 00:00:00", 0, 0);
    const OpponentOdds odds = ComputeOpponentOdds(line, 10);
    EXPECT_FALSE(odds.hasGames);
    EXPECT_FALSE(odds.hasDecisions);
    EXPECT_EQ(line.form, u"△");
}

TEST(OpponentLineTest, FormKeepsTheLastTenAndStreaksAreBrokenByDraws) {
    OpponentLine line;
    const int results[12][2] = {{3, 0}, {3, 1}, {3, 2}, {1, 3}, {2, 2}, {0, 3},
                                {1, 3}, {2, 3}, {3, 0}, {3, 0}, {3, 1}, {3, 2}};
    for (const auto& result : results) {
        AddMatch(line, "2015-01-01 00:00:00", result[0], result[1]);
    }
    EXPECT_EQ(line.form, u"○●△●●●○○○○");
    EXPECT_EQ(line.longestWinStreak, 4);
    EXPECT_EQ(line.longestLossStreak, 3);
    EXPECT_EQ(line.wins, 7);
    EXPECT_EQ(line.losses, 4);
    EXPECT_EQ(line.matches, 12);
}

} // namespace
