// The challenger's worlds on lanes: every world kernel the processor runs against the reference
// engine, lane by lane and world by world, and a worker's share merged by every engine alike.
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/ProgressGate.h"
#include "simulation/ChallengeEngine.h"
#include "simulation/ChallengerResults.h"
#include "simulation/RandomSource.h"
#include "simulation/fast/EngineChoice.h"
#include "simulation/fast/LaneLayout.h"
#include "simulation/fast/WorldLaneShare.h"
#include "simulation/fast/WorldLanes.h"
#include "support/AbortingClock.h"
#include "support/SameChallengerResults.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using fast::EngineKind;
using LaneWorlds = std::vector<std::vector<WorldRecord>>;

struct WorldCase {
    int firstTo;
    int challengesPerWeek;
    int weeks;
    int share;
};

// Long and short stories, one challenge a week, worlds that end with their first game, and
// shares that leave lanes idle or give them different quotas. With 49 a week, 49 x (1/49) in
// doubles falls short of 1, so worlds won at the start of a later week show whether the week
// is worked out exactly. Games may go in pairs from first to 4 on, where a challenge begun by
// the first game of a pair can just not end with the next pair: 3 and 4 are the rows either side.
const WorldCase kCases[] = {
    {10, 7, 52, 200}, {1, 3, 5, 5000}, {3, 1, 1, 1003},   {4, 1, 2, 1003},
    {500, 2, 3, 20},  {2, 5, 100, 15}, {10, 49, 3, 2000},
};
const int kRates[] = {0, 1, 3300, 5000, 9999, 10000};
const uint32_t kSeeds[] = {3, 0xBADC0DEu};

ChallengeParams MakeParams(int rate, const WorldCase& c) {
    ChallengeParams params;
    params.rate = rate;
    params.firstTo = c.firstTo;
    params.challengesPerWeek = c.challengesPerWeek;
    params.weeks = c.weeks;
    return params;
}

LaneWorlds PlayReference(const ChallengeParams& params, uint32_t seed, int share) {
    LaneWorlds lanes(fast::kLaneCount);
    const auto starts = fast::LaneStartStates(seed);
    for (int lane = 0; lane < fast::kLaneCount; ++lane) {
        SetThreadRandomState(starts[lane]);
        for (int world = 0; world < fast::LaneQuota(share, lane); ++world) {
            WorldRecord record;
            SimulateWorld(params, record, world);
            lanes[lane].push_back(record);
        }
    }
    return lanes;
}

LaneWorlds PlayKernel(fast::WorldLaneKernel kernel, const ChallengeParams& params, uint32_t seed,
                      int share) {
    const fast::WorldLaneRules rules = fast::MakeWorldLaneRules(
        params.rate, params.firstTo, params.challengesPerWeek, params.weeks);
    const auto starts = fast::LaneStartStates(seed);
    int32_t quotas[fast::kLaneCount];
    for (int lane = 0; lane < fast::kLaneCount; ++lane) {
        quotas[lane] = fast::LaneQuota(share, lane);
    }
    auto state = std::make_unique<fast::WorldLaneState>();
    auto output = std::make_unique<fast::WorldLaneOutput>();
    fast::ResetWorldLanes(*state, starts.data(), quotas);
    LaneWorlds lanes(fast::kLaneCount);
    // Short calls, so worlds also run across the ends of calls.
    const uint32_t steps = std::min<uint32_t>(fast::MaxWorldStepsForOutput(rules), 333);
    while (!fast::WorldLanesFinished(*state)) {
        kernel(rules, *state, *output, steps);
        for (int entry = 0; entry < output->count; ++entry) {
            WorldRecord world;
            world.challengesMade = output->value[0][entry];
            world.gamesWon = output->value[1][entry];
            world.gamesLost = output->value[2][entry];
            world.won = output->value[3][entry];
            world.weekOfWin = output->value[4][entry];
            world.challengesLost = output->value[5][entry];
            world.numberInWeek = output->value[6][entry];
            lanes[output->lane[entry]].push_back(world);
        }
    }
    return lanes;
}

void ExpectSameWorlds(const LaneWorlds& expected, const LaneWorlds& actual) {
    for (int lane = 0; lane < fast::kLaneCount; ++lane) {
        ASSERT_EQ(actual[lane].size(), expected[lane].size()) << "lane " << lane;
        for (size_t i = 0; i < expected[lane].size(); ++i) {
            const WorldRecord& e = expected[lane][i];
            const WorldRecord& a = actual[lane][i];
            SCOPED_TRACE(testing::Message() << "lane " << lane << ", world " << i);
            ASSERT_EQ(a.challengesMade, e.challengesMade);
            ASSERT_EQ(a.gamesWon, e.gamesWon);
            ASSERT_EQ(a.gamesLost, e.gamesLost);
            ASSERT_EQ(a.won, e.won);
            ASSERT_EQ(a.weekOfWin, e.weekOfWin);
            ASSERT_EQ(a.challengesLost, e.challengesLost);
            ASSERT_EQ(a.numberInWeek, e.numberInWeek);
        }
    }
}

class FastWorldTest : public testing::TestWithParam<EngineKind> {
protected:
    void SetUp() override {
        if (!fast::EngineSupported(GetParam())) {
            GTEST_SKIP() << fast::EngineName(GetParam()) << " is not supported here";
        }
    }
};

TEST_P(FastWorldTest, EveryLaneMatchesTheReferenceWorldByWorld) {
    const fast::WorldLaneKernel kernel = fast::WorldKernelFor(GetParam());
    for (const WorldCase& c : kCases) {
        for (int rate : kRates) {
            for (uint32_t seed : kSeeds) {
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << ", rate " << rate << ", first to " << c.firstTo
                             << ", " << c.challengesPerWeek << " a week for " << c.weeks
                             << " weeks, worlds " << c.share);
                const ChallengeParams params = MakeParams(rate, c);
                ExpectSameWorlds(PlayReference(params, seed, c.share),
                                 PlayKernel(kernel, params, seed, c.share));
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST_P(FastWorldTest, ShareMergesWhatTheReferenceLanesMerge) {
    const ChallengeParams params = MakeParams(3300, {10, 7, 52, 0});
    ChallengerResults reference;
    ASSERT_EQ(fast::PlayWorldShareOnLanes(params, 2024, 3001, reference, EngineKind::Reference), 1);
    EXPECT_EQ(reference.WorldsMerged(), 3001u);
    ChallengerResults results;
    ASSERT_EQ(fast::PlayWorldShareOnLanes(params, 2024, 3001, results, GetParam()), 1);
    ExpectSameChallengerResults(reference, results);
}

TEST_P(FastWorldTest, AStopLeavesWholeWorldsOnly) {
    CWorkData job;
    CAbortingClock clock(job.abortRequested, 500); // the gate stops at its 501st pass
    job.clock = &clock;
    ProgressGate gate;
    InitGate(gate, false, 0, 100000);
    ChallengeParams params = MakeParams(3300, {10, 7, 52, 0});
    params.job = &job;
    params.gate = &gate;
    ChallengerResults results;
    EXPECT_EQ(fast::PlayWorldShareOnLanes(params, 5, 100000, results, GetParam()), 0);
    EXPECT_GT(results.WorldsMerged(), 0u);
    EXPECT_LT(results.WorldsMerged(), 100000u);
    // Whole worlds: each merged world made its challenges up to its win or the last week.
    EXPECT_EQ(results.ChallengesMade(), results.ChallengesLost() + results.WorldsWon());
}

INSTANTIATE_TEST_SUITE_P(Engines, FastWorldTest,
                         testing::Values(EngineKind::Portable, EngineKind::Avx2,
                                         EngineKind::Avx512),
                         [](const testing::TestParamInfo<EngineKind>& info) {
                             return std::string(fast::EngineName(info.param));
                         });

TEST(FastWorldShareTest, ReferenceStopsWithinAWorldAndDropsIt) {
    CWorkData job;
    // Every world plays 364 challenges, and the gate stops the second world at its first pass.
    CAbortingClock clock(job.abortRequested, 364);
    job.clock = &clock;
    ProgressGate gate;
    InitGate(gate, false, 0, 1000);
    ChallengeParams params = MakeParams(0, {10, 7, 52, 0});
    params.job = &job;
    params.gate = &gate;
    ChallengerResults results;
    EXPECT_EQ(fast::PlayWorldShareOnLanes(params, 5, 1000, results, EngineKind::Reference), 0);
    EXPECT_EQ(results.WorldsMerged(), 1u);
    EXPECT_EQ(results.ChallengesMade(), 364u);
}

TEST(FastWorldShareTest, WorkerPlaysItsShareFromTheThreadsGeneratorState) {
    CWorkData job;
    job.values.parallelWorlds = 1000;
    job.values.winRate = 33;
    job.threadCount = 2;
    CWorkThread worker(job, 1);
    SetThreadRandomState(8080);
    ChallengerResults results;
    ASSERT_EQ(fast::RunWorldShareLanes(worker, results, false), 1);

    ChallengerResults expected;
    const ChallengeParams params = MakeParams(3300, {10, 7, 52, 0});
    fast::PlayWorldShareOnLanes(params, 8080, 500, expected, EngineKind::Reference);
    ExpectSameChallengerResults(expected, results);
}

} // namespace
