/*
 * Checks the random source from the raw output up to the decision of a game. An output from 0 to
 * 32767 is scaled to a draw from 1 to 10000, and a game is won when the rate in hundredths of a
 * percent is at least that draw. The state belongs to the thread, so tests that need a fresh state
 * start a thread of their own, and the others set the state before they draw.
 */
#include "simulation/RandomSource.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// These five numbers are what rand() of the Microsoft C runtime gives before any call of srand.
TEST(RandomSourceTest, UnseededThreadGivesTheRuntimeLibrarysFirstOutputs) {
    std::vector<int> outputs;
    std::thread fresh([&] {
        for (int i = 0; i < 5; ++i) {
            outputs.push_back(NextRandomOutput());
        }
    });
    // The join must come before the check, because the thread writes to outputs.
    fresh.join();
    EXPECT_EQ(outputs, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

// The draw is output * 10000 / 32768 rounded down, plus 1: output 3 gives 0 + 1, output 4 gives 1
// + 1, and 32767 gives 9999 + 1.
TEST(RandomSourceTest, DrawScalesOutputsOntoOneToTenThousand) {
    const int kDraws[][2] = {{0, 1}, {1, 1},        {2, 1},        {3, 1},
                             {4, 2}, {16383, 5000}, {16384, 5001}, {32767, 10000}};
    for (const auto& pair : kDraws) {
        EXPECT_EQ(DrawFromOutput(pair[0]), pair[1]) << "output " << pair[0];
    }
}

// Rate 3300 wins on 3300 * 3.2768 = 10813.44, rounded up to 10814 outputs.
TEST(RandomSourceTest, WinningOutputsAreTheLowestCeilOfRateTimes3_2768) {
    const int kRates[][2] = {{0, 0}, {5000, 16384}, {3300, 10814}, {10000, 32768}, {1, 4}};
    for (const auto& pair : kRates) {
        int wins = 0;
        int lastWin = -1;
        for (int output = 0; output < 32768; ++output) {
            if (pair[0] >= DrawFromOutput(output)) {
                ++wins;
                lastWin = output;
            }
        }
        EXPECT_EQ(wins, pair[1]) << "rate " << pair[0];
        // A last win one below the count means that the winning outputs are 0, 1, 2 and so on
        // without a gap; with no win both sides are -1.
        EXPECT_EQ(lastWin, pair[1] - 1) << "rate " << pair[0];
    }
}

TEST(RandomSourceTest, PercentIsTruncatedToHundredths) {
    const struct {
        double percent;
        int hundredths;
    } kCases[] = {{50, 5000}, {100, 10000}, {0, 0}, {33.3, 3329}, {0.29, 28}, {33.333, 3333}};
    for (const auto& c : kCases) {
        EXPECT_EQ(PercentToHundredths(c.percent), c.hundredths) << c.percent;
    }
}

// Draws start at 1 and end at 10000, so no draw is low enough for rate 0 or too high for rate
// 10000.
TEST(RandomSourceTest, RatesZeroAndTenThousandNeverDependOnTheSeed) {
    for (uint32_t seed : {0u, 1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SetThreadRandomState(seed);
        for (int game = 0; game < 1000; ++game) {
            ASSERT_FALSE(WinsGame(0));
            ASSERT_TRUE(WinsGame(10000));
        }
    }
}

TEST(RandomSourceTest, SameSeedGivesTheSameDrawsOnAnyThread) {
    auto drawsFrom = [](uint32_t seed) {
        std::vector<int> draws;
        std::thread worker([&] {
            // Seeding has to happen inside the worker, since it sets the state of the calling
            // thread alone.
            SetThreadRandomState(seed);
            for (int i = 0; i < 100; ++i) {
                draws.push_back(DrawHundredths());
            }
        });
        worker.join();
        return draws;
    };
    EXPECT_EQ(drawsFrom(12345), drawsFrom(12345));
    EXPECT_NE(drawsFrom(12345), drawsFrom(12346));
}

TEST(RandomSourceTest, WorkersStartedInTheSameMillisecondDrawDifferently) {
    CFakeClock clock;
    clock.SetCalendarSeconds(1700000000);
    clock.SetTick(777);
    std::vector<uint32_t> states;
    for (int worker = 0; worker < 8; ++worker) {
        SeedThreadRandom(clock, worker);
        // All eight seedings run on this one thread, so each state is read before the next one
        // replaces it.
        states.push_back(GetThreadRandomState());
    }
    EXPECT_EQ(states[0], 1700000000u + 777u) << "the main worker keeps the plain seed";
    for (size_t i = 0; i < states.size(); ++i) {
        for (size_t j = i + 1; j < states.size(); ++j) {
            EXPECT_NE(states[i], states[j]) << i << " and " << j;
        }
    }
}

} // namespace
