/*
 * Plays single worlds through SimulateWorld and checks the counters it leaves in the WorldRecord.
 * The outcome is fixed either by a rate of 0 or 10000, where every game is lost or won, or by
 * setting the thread's random state just before the call. One test instead checks relations that
 * must hold for whatever is drawn, and the last one stops a world through its gate.
 */
#include "simulation/ChallengeEngine.h"

#include "jobs/CWorkData.h"
#include "jobs/ProgressGate.h"
#include "simulation/ChallengerResults.h"
#include "simulation/RandomSource.h"

#include <gtest/gtest.h>

namespace {

ChallengeParams Params(int rate, int firstTo, int perWeek, int weeks) {
    ChallengeParams params;
    params.rate = rate;
    params.firstTo = firstTo;
    params.challengesPerWeek = perWeek;
    params.weeks = weeks;
    return params;
}

TEST(ChallengeEngineTest, CertainWinEndsTheWorldWithTheFirstChallenge) {
    WorldRecord world;
    ASSERT_EQ(SimulateWorld(Params(10000, 10, 7, 52), world, 0), 1);

    EXPECT_EQ(world.won, 1);
    EXPECT_EQ(world.weekOfWin, 1);
    EXPECT_EQ(world.numberInWeek, 1);
    EXPECT_EQ(world.challengesMade, 1);
    EXPECT_EQ(world.challengesLost, 0);
    EXPECT_EQ(world.gamesWon, 10);
    EXPECT_EQ(world.gamesLost, 0);
}

TEST(ChallengeEngineTest, RateZeroGivesUpAfterEveryChallengeOfEveryWeek) {
    WorldRecord world;
    ASSERT_EQ(SimulateWorld(Params(0, 3, 4, 5), world, 0), 1);

    EXPECT_EQ(world.won, 0);
    EXPECT_EQ(world.weekOfWin, 0);
    // 4 challenges a week for 5 weeks make 20, each lost 0 to 3, hence the 60 lost games below.
    EXPECT_EQ(world.challengesMade, 20);
    EXPECT_EQ(world.challengesLost, 20);
    EXPECT_EQ(world.gamesWon, 0);
    EXPECT_EQ(world.gamesLost, 60);
}

// The first state from which the next draws lose `losses` games at the rate and
// then win one.
uint32_t StateLosingThenWinning(int rate, int losses) {
    // The search has no upper limit, so the rate must allow both a loss and a win. It leaves the
    // thread's state advanced past the draws it tried; the caller must set the returned state
    // again before playing.
    for (uint32_t state = 1;; ++state) {
        SetThreadRandomState(state);
        int lost = 0;
        // A win that comes too early ends this loop with lost still below losses, and the next
        // state is tried.
        while (lost < losses && !WinsGame(rate)) {
            ++lost;
        }
        if (lost == losses && WinsGame(rate)) {
            return state;
        }
    }
}

TEST(ChallengeEngineTest, FifthChallengeWithThreeAWeekIsTheSecondOfWeekTwo) {
    const uint32_t state = StateLosingThenWinning(5000, 4);
    SetThreadRandomState(state);
    WorldRecord world;
    // First to 1 makes each challenge a single game, so the four losses and the win are challenges
    // 1 to 5. Week 1 takes three of them, and the fifth is number 2 of week 2: (2 - 1) * 3 + 2 =
    // 5.
    ASSERT_EQ(SimulateWorld(Params(5000, 1, 3, 52), world, 0), 1);

    EXPECT_EQ(world.weekOfWin, 2);
    EXPECT_EQ(world.numberInWeek, 2);
    EXPECT_EQ(world.challengesMade, 5);
    EXPECT_EQ(world.challengesLost, 4);
    EXPECT_EQ(WinningChallengeNumber(world, 3), 5);
}

// Whatever the draws, a world's counters must tell one consistent story.
TEST(ChallengeEngineTest, CountersAgreeWithEachOtherOverManySeeds) {
    struct Case {
        int rate, firstTo, perWeek, weeks;
    };
    const Case cases[] = {{3300, 1, 3, 4}, {5000, 3, 2, 6}, {1000, 5, 7, 2}, {9000, 2, 1, 1}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            SetThreadRandomState(seed);
            WorldRecord world;
            ASSERT_EQ(SimulateWorld(Params(c.rate, c.firstTo, c.perWeek, c.weeks), world, 0), 1);
            SCOPED_TRACE(testing::Message() << "rate " << c.rate << " seed " << seed);
            // won is 1 or 0, so it adds the one challenge that was not lost.
            EXPECT_EQ(world.challengesMade, world.challengesLost + world.won);
            // A challenge ends when one side reaches firstTo, with the other at most one short of
            // it: first to 3 takes 3 to 5 games.
            EXPECT_GE(world.gamesWon + world.gamesLost, world.challengesMade * c.firstTo);
            EXPECT_LE(world.gamesWon + world.gamesLost, world.challengesMade * (2 * c.firstTo - 1));
            if (world.won) {
                EXPECT_EQ(WinningChallengeNumber(world, c.perWeek), world.challengesMade);
                EXPECT_GE(world.numberInWeek, 1);
                EXPECT_LE(world.numberInWeek, c.perWeek);
            } else {
                EXPECT_EQ(world.challengesMade, int64_t{c.perWeek} * c.weeks);
            }
        }
    }
}

TEST(ChallengeEngineTest, TheGateStopsTheWorldAfterALostChallenge) {
    CWorkData job;
    job.abortRequested.store(1);
    ProgressGate gate;
    InitGate(gate, false, 0, 1);
    // At rate 0 the first challenge is lost, so the world cannot end by a win before the gate is
    // asked.
    ChallengeParams params = Params(0, 2, 7, 52);
    params.job = &job;
    params.gate = &gate;

    WorldRecord world;
    EXPECT_EQ(SimulateWorld(params, world, 0), 0);
    EXPECT_EQ(world.challengesMade, 1);
}

} // namespace
