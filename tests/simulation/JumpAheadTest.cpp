/*
 * Checks that jumping the generator ahead equals stepping it, then uses the jump to verify where
 * the lanes start and how a share is divided among them.
 */
#include "simulation/RandomSource.h"
#include "simulation/fast/LaneLayout.h"
#include "simulation/fast/LcgJump.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

// The slow yardstick for the jump: unsigned arithmetic wraps modulo 2^32, as the generator's state
// does.
uint32_t StepOneByOne(uint32_t state, uint64_t steps) {
    for (uint64_t i = 0; i < steps; ++i) {
        state = state * kRandomMultiplier + kRandomIncrement;
    }
    return state;
}

TEST(JumpAheadTest, JumpEqualsStepping) {
    for (uint32_t state : {0u, 1u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
        for (uint64_t steps : {0u, 1u, 2u, 3u, 1000u, 65537u}) {
            SCOPED_TRACE(testing::Message() << "state " << state << ", steps " << steps);
            EXPECT_EQ(fast::AdvanceLcg(state, steps), StepOneByOne(state, steps));
        }
    }
}

// Coming back after 2^32 steps only shows that the period divides 2^32; not being back after 2^31
// rules out the shorter ones.
TEST(JumpAheadTest, PeriodIsTwoToThe32) {
    EXPECT_EQ(fast::AdvanceLcg(12345, uint64_t{1} << 32), 12345u);
    EXPECT_NE(fast::AdvanceLcg(12345, uint64_t{1} << 31), 12345u);
}

TEST(JumpAheadTest, LanesStartTwoToThe28StepsApart) {
    const uint32_t start = 987654321;
    const auto lanes = fast::LaneStartStates(start);
    EXPECT_EQ(lanes[0], start);
    // One spacing is really stepped through; the later lanes are then checked by jumps from their
    // neighbour.
    EXPECT_EQ(lanes[1], StepOneByOne(start, fast::kLaneSpacing));
    for (int lane = 1; lane < fast::kLaneCount; ++lane) {
        EXPECT_EQ(lanes[lane], fast::AdvanceLcg(lanes[lane - 1], fast::kLaneSpacing));
    }
    // The sixteenth lane would meet the first: the lanes split the period evenly.
    EXPECT_EQ(fast::AdvanceLcg(lanes[15], fast::kLaneSpacing), start);
}

TEST(JumpAheadTest, QuotasSplitTheShareWithLowLanesTakingTheRest) {
    for (int share : {0, 1, 15, 16, 17, 1003}) {
        SCOPED_TRACE(testing::Message() << "share " << share);
        int sum = 0;
        for (int lane = 0; lane < fast::kLaneCount; ++lane) {
            const int quota = fast::LaneQuota(share, lane);
            // For 1003, lanes 0 to 10 take 63 and the other five 62.
            EXPECT_EQ(quota, share / 16 + (lane < share % 16 ? 1 : 0));
            sum += quota;
        }
        EXPECT_EQ(sum, share);
    }
    EXPECT_EQ(fast::LaneQuota(-5, 0), 0);
}

} // namespace
