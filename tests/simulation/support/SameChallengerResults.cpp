/*
 * Compares two results getter by getter, so a failure names the aggregate that differs. EXPECT
 * rather than ASSERT keeps going after a mismatch, and one run shows them all. The average is
 * compared exactly, without a tolerance for rounding.
 */
#include "support/SameChallengerResults.h"

#include <gtest/gtest.h>

void ExpectSameChallengerResults(const ChallengerResults& expected,
                                 const ChallengerResults& actual) {
    EXPECT_EQ(actual.WorldsMerged(), expected.WorldsMerged());
    EXPECT_EQ(actual.WorldsWon(), expected.WorldsWon());
    EXPECT_EQ(actual.ChallengesMade(), expected.ChallengesMade());
    EXPECT_EQ(actual.ChallengesLost(), expected.ChallengesLost());
    EXPECT_EQ(actual.GamesWon(), expected.GamesWon());
    EXPECT_EQ(actual.GamesLost(), expected.GamesLost());
    EXPECT_EQ(actual.MinWinningChallenge(), expected.MinWinningChallenge());
    EXPECT_EQ(actual.MaxWinningChallenge(), expected.MaxWinningChallenge());
    EXPECT_EQ(actual.AverageWinningChallenge(), expected.AverageWinningChallenge());
    EXPECT_EQ(actual.WinsByWeek(), expected.WinsByWeek());
}
