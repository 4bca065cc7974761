// A worker's share on lanes: every engine merges the same sets, detail lines are played by the
// reference engine on the same lanes, and a stop leaves whole sets only.
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/ProgressGate.h"
#include "simulation/RandomSource.h"
#include "simulation/SetSimResults.h"
#include "simulation/fast/SetLaneShare.h"
#include "support/AbortingClock.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using fast::EngineKind;

const EngineKind kKernels[] = {EngineKind::Portable, EngineKind::Avx2, EngineKind::Avx512};

SetSimParams MakeParams(int rate, int firstTo, int mode, int amount, int matchesPerSet) {
    SetSimParams params;
    params.rate = rate;
    params.firstTo = firstTo;
    params.matchesPerSet = matchesPerSet;
    ApplyHandicap(params, mode, amount);
    return params;
}

void ExpectSameResults(const SetSimResults& expected, const SetSimResults& actual) {
    for (int i = 0; i < SetValueCount; ++i) {
        EXPECT_EQ(actual.lists[i].count, expected.lists[i].count) << "list " << i;
        EXPECT_EQ(actual.lists[i].sum, expected.lists[i].sum) << "list " << i;
        EXPECT_EQ(actual.lists[i].max, expected.lists[i].max) << "list " << i;
    }
}

TEST(FastShareTest, EveryEngineMergesTheSetsOfTheReferenceLanes) {
    const SetSimParams cases[] = {MakeParams(3300, 10, NoHandicap, 0, 200),
                                  MakeParams(5000, 1, NoHandicap, 0, 1),
                                  MakeParams(3300, 10, GiveHandicap, 4, 7)};
    const int shares[] = {33, 20000, 1003};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c << ", seed 4242");
        SetSimResults reference;
        ASSERT_EQ(
            fast::PlaySetShareOnLanes(cases[c], 4242, shares[c], reference, EngineKind::Reference),
            1);
        EXPECT_EQ(reference.lists[0].count, static_cast<uint64_t>(shares[c]));
        for (EngineKind kernel : kKernels) {
            if (!fast::EngineSupported(kernel)) {
                continue;
            }
            SCOPED_TRACE(fast::EngineName(kernel));
            SetSimResults results;
            ASSERT_EQ(fast::PlaySetShareOnLanes(cases[c], 4242, shares[c], results, kernel), 1);
            ExpectSameResults(reference, results);
        }
    }
}

TEST(FastShareTest, DetailLinesComeFromTheSameLanes) {
    SetSimParams params = MakeParams(3300, 3, NoHandicap, 0, 4);
    SetSimResults fastResults;
    fast::PlaySetShareOnLanes(params, 99, 40, fastResults, fast::BestEngine());
    params.detail = 1;
    SetSimResults detailed;
    fast::PlaySetShareOnLanes(params, 99, 40, detailed, fast::BestEngine());
    ExpectSameResults(fastResults, detailed);
    EXPECT_EQ(detailed.detailLines.GetCount(), 40 * 4);
    EXPECT_EQ(fastResults.detailLines.GetCount(), 0);
}

// Plays a share of a job that asks for an abort at the gate's pass number `stopPass` (the first
// is 1). The result of the share.
int PlayStoppedShare(EngineKind engine, uint32_t stopPass, SetSimParams params, int share,
                     SetSimResults& results) {
    CWorkData job;
    CAbortingClock clock(job.abortRequested, stopPass - 1);
    job.clock = &clock;
    job.abortRequested = stopPass == 1 ? 1 : 0;
    ProgressGate gate;
    InitGate(gate, false, 0, share);
    params.job = &job;
    params.gate = &gate;
    return fast::PlaySetShareOnLanes(params, 7, share, results, engine);
}

TEST(FastShareTest, AStopLeavesWholeSetsOnly) {
    for (EngineKind engine :
         {EngineKind::Reference, EngineKind::Portable, EngineKind::Avx2, EngineKind::Avx512}) {
        if (!fast::EngineSupported(engine)) {
            continue;
        }
        SCOPED_TRACE(fast::EngineName(engine));
        SetSimResults results;
        EXPECT_EQ(
            PlayStoppedShare(engine, 501, MakeParams(3300, 10, NoHandicap, 0, 200), 10000, results),
            0);
        const uint64_t sets = results.lists[0].count;
        EXPECT_GT(sets, 0u);
        EXPECT_LT(sets, 10000u);
        for (const ValueStats& list : results.lists) {
            EXPECT_EQ(list.count, sets);
        }
        EXPECT_EQ(results.MatchesMerged(), sets * 200);
    }
}

// Sets merged by a share whose gate stops it at its pass number `stopPass` (the first is 1).
uint64_t SetsBeforeAStopAt(EngineKind engine, uint32_t stopPass) {
    // Sets of one short match: every block ends thousands of them.
    SetSimResults results;
    EXPECT_EQ(
        PlayStoppedShare(engine, stopPass, MakeParams(3300, 3, NoHandicap, 0, 1), 2000000, results),
        0);
    return results.lists[0].count;
}

// Blocks are gathered before they are merged: whatever the block a stop comes after, every set
// played before it is kept, so one block more keeps more sets.
TEST(FastShareTest, AStopKeepsEverySetPlayedBeforeIt) {
    for (EngineKind kernel : kKernels) {
        if (!fast::EngineSupported(kernel)) {
            continue;
        }
        SCOPED_TRACE(fast::EngineName(kernel));
        for (uint32_t stopPass : {2u, 40u, 100u}) {
            EXPECT_LT(SetsBeforeAStopAt(kernel, stopPass - 1), SetsBeforeAStopAt(kernel, stopPass))
                << stopPass;
        }
    }
}

TEST(FastShareTest, AnAbortReachesEvenAShareShorterThanOneBlock) {
    for (EngineKind engine :
         {EngineKind::Reference, EngineKind::Portable, EngineKind::Avx2, EngineKind::Avx512}) {
        if (!fast::EngineSupported(engine)) {
            continue;
        }
        SCOPED_TRACE(fast::EngineName(engine));
        SetSimResults results;
        EXPECT_EQ(PlayStoppedShare(engine, 1, MakeParams(3300, 2, NoHandicap, 0, 2), 3, results),
                  0);
        EXPECT_EQ(results.lists[0].count, 0u);
    }
}

TEST(FastShareTest, WorkerPlaysItsShareFromTheThreadsGeneratorState) {
    CWorkData job;
    job.values.sets = 1000;
    job.values.matchesPerSet = 20;
    job.values.winRate = 45.5;
    job.threadCount = 3;
    CWorkThread worker(job, 0);
    SetThreadRandomState(31337);
    SetSimResults results;
    ASSERT_EQ(fast::RunSetShareLanes(worker, results, true), 1);

    SetSimResults expected;
    const SetSimParams params = MakeParams(4550, 10, NoHandicap, 2, 20);
    fast::PlaySetShareOnLanes(params, 31337, 334, expected, EngineKind::Reference);
    ExpectSameResults(expected, results);
}

} // namespace
