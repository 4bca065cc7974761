/*
 * Checks what finished jobs leave in a LastRunResults record. The first part feeds WeeklyShares
 * with win histograms and looks at the thinned cumulative curve it returns. The second runs real
 * jobs through StartJob, waits for their workers and reads the record through CopyLastRun. The
 * jobs share one record, so the tests can also tell whether a run disturbs what an earlier one of
 * another kind left.
 */
#include "simulation/LastRunResults.h"

#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "simulation/ChallengeWorkers.h"
#include "simulation/ChallengerResults.h"
#include "simulation/SetSimResults.h"
#include "simulation/SetWorkers.h"
#include "simulation/SweepWorkers.h"

#include <gtest/gtest.h>

namespace {

// One histogram with its expected curve: winsByWeek holds the wins of single weeks, expected the
// running totals up to the kept weeks.
struct WeeklyCase {
    const char* name;
    std::map<int32_t, uint64_t> winsByWeek;
    int64_t lastWeek;
    std::vector<std::pair<int64_t, uint64_t>> expected;
};

class WeeklySharesTest : public testing::TestWithParam<WeeklyCase> {};

TEST_P(WeeklySharesTest, KeepsTheCumulativeCountsOfTheChosenWeeks) {
    const WeeklyCase& c = GetParam();
    std::vector<std::pair<int64_t, uint64_t>> got;
    // With 4 steps the wins are cut into quarters, few enough for the cases to be followed by
    // hand.
    for (const WeekShare& share : WeeklyShares(c.winsByWeek, c.lastWeek, 4)) {
        got.emplace_back(share.week, share.worldsWon);
    }
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Histograms, WeeklySharesTest,
    testing::Values(WeeklyCase{"NoWin", {}, 52, {{52, 0}}},
                    WeeklyCase{"FewWeeksAllKept", {{1, 5}, {3, 2}}, 3, {{1, 5}, {3, 7}}},
                    WeeklyCase{
                        "LastWeekOfTheRunCloses", {{2, 1}}, 999999999, {{2, 1}, {999999999, 1}}},
                    // Quarters of 8 wins: a week is kept once 2, 4, 6 and 8 have been passed.
                    WeeklyCase{"StepsOfTheWinsChooseTheWeeks",
                               {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
                               8,
                               {{1, 1}, {2, 2}, {4, 4}, {6, 6}, {8, 8}}}),
    [](const testing::TestParamInfo<WeeklyCase>& info) { return info.param.name; });

// The week numbers reach far beyond the million weeks with wins, so the size of the curve must
// follow the number of steps, not the weeks.
TEST(WeeklySharesBound, AMillionWeeksWithWinsGiveAFewHundredPoints) {
    std::map<int32_t, uint64_t> wins;
    for (int32_t week = 1; week <= 1000000; ++week) {
        // The weeks win 2, 3, 1 in turn, 2000000 in total.
        wins[week] = 1 + week % 3;
    }
    const std::vector<WeekShare> shares = WeeklyShares(wins, 999999999, 200);
    EXPECT_LE(shares.size(), 402u);
    EXPECT_EQ(shares.front().week, 1);
    // The point before the last is the final week with wins; the last one only carries its total
    // on to the end of the run.
    EXPECT_EQ(shares[shares.size() - 2].week, 1000000);
    EXPECT_EQ(shares.back().week, 999999999);
    for (size_t i = 1; i < shares.size(); ++i) {
        EXPECT_LT(shares[i - 1].week, shares[i].week);
        // No gap of more than a 200th of the wins between neighbouring points.
        EXPECT_LE(shares[i].worldsWon - shares[i - 1].worldsWon, 2000000u / 200 + 3);
    }
}

// Jobs that keep their counts in a record, as the window's do.
class LastRunJobsTest : public testing::Test {
protected:
    // The fixed seed makes the runs repeatable, and 4 sets of 25 matches give the 100 matches the
    // tests expect.
    LastRunJobsTest() {
        job.hasFixedSeed = true;
        job.fixedSeed = 99;
        sets.lastRun = &record;
        challenger.lastRun = &record;
        values.multiThread = 0;
        values.sets = 4;
        values.matchesPerSet = 25;
        values.firstTo = 3;
        values.winRate = 45;
    }

    // The wait must come before Run returns: the pane is local to it, and the record is only
    // complete once the workers have ended. A failed ASSERT here leaves Run, not the test that
    // called it.
    void Run(const JobWorkers& workers) {
        CMemoryLogPane pane;
        ASSERT_EQ(StartJob(job, values, &pane, workers), 0);
        job.workers.WaitForAll();
    }

    CWorkData job;
    LastRunResults record;
    JobSnapshot values;
    SetSimResults sets;
    ChallengerResults challenger;
};

TEST_F(LastRunJobsTest, SetSimulationLeavesItsCountsAndInputs) {
    values.handicapMode = 1;
    values.handicapAmount = 7; // played as 2 at first to 3
    Run(SetSimulationWorkers(sets));

    const LastRunResults copy = CopyLastRun(job, record);
    ASSERT_TRUE(copy.setRun);
    const SetRunCounts& run = *copy.setRun;
    EXPECT_EQ(run.Matches(), 100u);
    EXPECT_EQ(run.winRate, 45);
    EXPECT_EQ(run.firstTo, 3);
    EXPECT_EQ(run.handicapMode, 1);
    EXPECT_EQ(run.handicapAmount, 2);
    // A match won at first to 3 takes three won games, and games won in lost matches only add to
    // the sum.
    EXPECT_GE(run.gamesWon, run.matchesWon * 3);
    EXPECT_LE(run.sweepsWon, run.matchesWon);
    EXPECT_TRUE(copy.sweepPoints.empty());
    EXPECT_FALSE(copy.challengerRun);
}

TEST_F(LastRunJobsTest, EachSweepKeepsOnlyItsOwnPointsAndLeavesTheSetRun) {
    Run(SetSimulationWorkers(sets));
    // Kept by value before the sweeps, to compare with what the record holds after them.
    const SetRunCounts setRun = *CopyLastRun(job, record).setRun;
    values.sweepFrom = 40;
    values.sweepTo = 41;
    values.firstToList = u"3,5";
    Run(SweepWorkers(sets));
    // The first sweep has 2 rates x 2 first-tos, 4 points, and this one 1 x 2. Finding 2
    // afterwards shows that the earlier points were dropped, not added to.
    values.sweepTo = 40;
    Run(SweepWorkers(sets));

    const LastRunResults copy = CopyLastRun(job, record);
    ASSERT_EQ(copy.sweepPoints.size(), 2u);
    EXPECT_EQ(copy.sweepPoints[0].winRate, 40);
    EXPECT_EQ(copy.sweepPoints[0].firstTo, 3);
    EXPECT_EQ(copy.sweepPoints[1].firstTo, 5);
    EXPECT_EQ(copy.sweepPoints[1].Matches(), 100u);
    EXPECT_EQ(copy.setRun->winRate, setRun.winRate);
    EXPECT_EQ(copy.setRun->matchesWon, setRun.matchesWon);
}

TEST_F(LastRunJobsTest, ChallengerRunLeavesItsWorldsAndWeeklyShares) {
    values.parallelWorlds = 300;
    values.challengesPerWeek = 2;
    values.weeks = 10;
    Run(ChallengerWorkers(challenger));

    const LastRunResults copy = CopyLastRun(job, record);
    ASSERT_TRUE(copy.challengerRun);
    const ChallengerRunCounts& run = *copy.challengerRun;
    EXPECT_EQ(run.worlds, 300u);
    EXPECT_GT(run.worldsWon, 0u);
    // A world ends with its first won challenge, so the challenges made but not lost number the
    // same as the worlds won.
    EXPECT_EQ(run.challengesMade - run.challengesLost, run.worldsWon);
    ASSERT_FALSE(run.weekly.empty());
    // The curve closes at the run's last week, even if no world was won in it, and its final total
    // covers the wins of the whole run.
    EXPECT_EQ(run.weekly.back().week, 10);
    EXPECT_EQ(run.weekly.back().worldsWon, run.worldsWon);
}

// Only the pointer is cleared, so the job runs as before, and both the copy and the record itself
// must stay without a set run.
TEST_F(LastRunJobsTest, AJobWithoutARecordKeepsNothing) {
    sets.lastRun = nullptr;
    Run(SetSimulationWorkers(sets));
    EXPECT_FALSE(CopyLastRun(job, record).setRun);
    EXPECT_FALSE(record.setRun);
}

} // namespace
