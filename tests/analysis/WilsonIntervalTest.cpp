/*
 * Checks the interval against worked values, with the cases of no success and full success where
 * one end is exactly 0 or 1, and then the verdict built on it.
 */
#include "analysis/WilsonInterval.h"

#include "support/LongNear.h"

#include <gtest/gtest.h>

namespace {

TEST(WilsonIntervalTest, KnownIntervals) {
    struct Case {
        uint64_t successes, trials;
        long double z, low, high;
    };
    // Worked out from the Wilson score formula.
    for (const Case& c : {Case{0, 10, kZ95, 0, 0.2775327998628892L},
                          Case{5, 10, kZ95, 0.236593090512564L, 0.7634069094874361L},
                          Case{10, 10, kZ95, 0.7224672001371109L, 1},
                          Case{500, 1000, kZ999, 0.44825160445246093L, 0.5517483955475391L}}) {
        const RateInterval interval = WilsonInterval(c.successes, c.trials, c.z);
        EXPECT_TRUE(LongNear(interval.low, c.low, 1e-14L)) << c.successes << "/" << c.trials;
        EXPECT_TRUE(LongNear(interval.high, c.high, 1e-14L)) << c.successes << "/" << c.trials;
    }
}

TEST(WilsonIntervalTest, ExactValueInsideOrOutside) {
    // The standard error at 10000 trials near one half is 0.005, so 0.502 lies 0.4 of it from 0.5,
    // while 0.53 lies 6 away.
    const AccuracyCheck inside = CheckAccuracy(5020, 10000, 0.5L);
    EXPECT_TRUE(inside.inside);
    EXPECT_TRUE(LongNear(inside.observed, 0.502L, 1e-18L));
    EXPECT_FALSE(CheckAccuracy(5300, 10000, 0.5L).inside);
    const AccuracyCheck none = CheckAccuracy(0, 0, 0.3L);
    EXPECT_EQ(none.observed, 0);
    EXPECT_TRUE(none.inside); // no trials tell nothing
}

} // namespace
