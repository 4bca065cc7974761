/*
 * Checks the odds of a single game in two forms: as the share of the 32768 generator outputs that
 * win, and as the plain percentage. The first is compared with a count over every possible output.
 */
#include "analysis/GameOdds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The draw as the game trial makes it from a 15-bit generator output, in double arithmetic.
int DrawOfOutput(int output) {
    // The last factor is 1 / 32768, so output 0 draws 1 and output 32767 draws 10000. A rate of 0
    // therefore never wins.
    return 1 - static_cast<int>(static_cast<double>(output) * -10000.0 * 0.000030517578125);
}

TEST(GameOddsTest, WinningOutputsCountTheDrawsAtOrBelowEveryRate) {
    std::vector<int> outputsPerDraw(10001, 0);
    for (int output = 0; output < 32768; ++output) {
        ++outputsPerDraw[DrawOfOutput(output)];
    }
    int atOrBelow = 0;
    for (int rate = 0; rate <= 10000; ++rate) {
        // The running sum makes atOrBelow the number of outputs that win at this rate.
        atOrBelow += outputsPerDraw[rate];
        ASSERT_EQ(GeneratorWinningOutputs(rate), atOrBelow) << "rate " << rate;
    }
}

TEST(GameOddsTest, GeneratorOddsAreExactFractionsOf32768) {
    struct Case {
        int rate;
        int winning;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 4}, Case{3300, 10814}, Case{5000, 16384},
                          Case{9999, 32765}, Case{10000, 32768}}) {
        // At rate 1 the outputs 0 to 3 win, since 4 already draws 2. Dividing by a power of two is
        // exact, so plain equality holds.
        const GameOdds odds = GeneratorGameOdds(c.rate);
        EXPECT_EQ(odds.win, c.winning / 32768.0L) << c.rate;
        EXPECT_EQ(odds.lose, (32768 - c.winning) / 32768.0L) << c.rate;
    }
}

TEST(GameOddsTest, NominalOddsAreThePercentageClamped) {
    EXPECT_EQ(NominalGameOdds(33).win, 0.33L);
    EXPECT_EQ(NominalGameOdds(100).lose, 0);
    EXPECT_EQ(NominalGameOdds(-5).win, 0);
    EXPECT_EQ(NominalGameOdds(150).win, 1);
}

} // namespace
