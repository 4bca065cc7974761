/*
 * Checks the threshold that turns a win trial into one integer comparison, by playing it against
 * draws made with DrawFromOutput. The second test pins a few thresholds as plain numbers, so a
 * change that moved threshold and draw together would still show.
 */
#include "simulation/RandomSource.h"
#include "simulation/fast/WinThreshold.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// For every rate and every generator output, "output below the threshold" must be exactly the
// reference trial "rate >= draw".
TEST(FastWinThresholdTest, EqualsTheReferenceTrialForEveryRateAndOutput) {
    // The draws don't depend on the rate, so they are worked out once and reused for the 10003
    // rates below.
    std::vector<int> draws(fast::kGeneratorOutputs);
    for (int output = 0; output < static_cast<int>(fast::kGeneratorOutputs); ++output) {
        draws[output] = DrawFromOutput(output);
    }
    for (int rate = -1; rate <= 10001; ++rate) {
        const int threshold = static_cast<int>(fast::WinThreshold(rate));
        int mismatches = 0;
        for (int output = 0; output < static_cast<int>(fast::kGeneratorOutputs); ++output) {
            mismatches += (output < threshold) != (rate >= draws[output]);
        }
        ASSERT_EQ(mismatches, 0) << "rate " << rate << ", threshold " << threshold;
    }
}

TEST(FastWinThresholdTest, KnownThresholds) {
    EXPECT_EQ(fast::WinThreshold(0), 0u);
    EXPECT_EQ(fast::WinThreshold(1), 4u); // outputs 0..3 draw 1
    // 33% of 32768 is 10813.44, rounded up to a whole output.
    EXPECT_EQ(fast::WinThreshold(3300), 10814u);
    EXPECT_EQ(fast::WinThreshold(5000), 16384u);
    EXPECT_EQ(fast::WinThreshold(10000), 32768u);
}

} // namespace
