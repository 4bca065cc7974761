/*
 * Plays one worker's share of worlds on kLaneCount lanes and adds the finished ones to the shared
 * results. RunWorldShareLanes takes the share, gate and rules from the job, then
 * PlayWorldShareOnLanes chooses between a kernel and the reference engine. Both paths get their
 * lane starts from LaneStartStates and their quotas from LaneQuota, so the choice of engine does
 * not change which worlds are played. The reference path locks for each world, while the kernel
 * path gathers blocks locally and locks only now and then. A 0 from the gate or from a world
 * travels up as the return value and means stopped.
 */
#include "simulation/fast/WorldLaneShare.h"

#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/ProgressGate.h"
#include "jobs/StartJob.h"
#include "simulation/ChallengeShare.h"
#include "simulation/ChallengerResults.h"
#include "simulation/RandomSource.h"
#include "simulation/fast/SetLaneShare.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace fast {

namespace {

// Runs `merge` under the job lock, or directly when there is no job.
template <typename Merge> void UnderJobLock(const ChallengeParams& params, Merge merge) {
    if (params.job == nullptr) {
        merge();
        return;
    }
    std::lock_guard lock(params.job->jobLock);
    merge();
}

// With no gate or no job there is nothing to ask, so the answer is 1, go on. Callers treat 0 as a
// stop.
int PassGateIfAny(const ChallengeParams& params, int worldsFinished) {
    if (params.gate == nullptr || params.job == nullptr) {
        return 1;
    }
    return PassGate(*params.gate, *params.job, worldsFinished);
}

// The reference engine, lane after lane, merging each world as it is finished.
int PlayReferenceLanes(const ChallengeParams& params, uint32_t startState, int share,
                       ChallengerResults& shared) {
    const std::array<uint32_t, kLaneCount> starts = LaneStartStates(startState);
    int worldsFinished = 0;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        // The worlds of a lane share one random sequence: the state is set once per lane, and each
        // further world carries on where the last one ended.
        SetThreadRandomState(starts[lane]);
        for (int world = 0; world < LaneQuota(share, lane); ++world) {
            WorldRecord record;
            // A world that was stopped midway returns here before the merge, so its partial record
            // never reaches the shared results.
            if (SimulateWorld(params, record, worldsFinished) == 0) {
                return 0;
            }
            UnderJobLock(params, [&] { shared.AddWorld(record, params.challengesPerWeek); });
            ++worldsFinished;
        }
    }
    return 1;
}

// The row numbers must match the order in which the kernels append their values. A world won after
// 5 lost challenges has 6 in row 0, 1 in row 3 and 5 in row 5.
WorldRecord ToWorldRecord(const WorldLaneOutput& output, int entry) {
    WorldRecord world;
    world.challengesMade = output.value[0][entry];
    world.gamesWon = output.value[1][entry];
    world.gamesLost = output.value[2][entry];
    world.won = output.value[3][entry];
    world.weekOfWin = output.value[4][entry];
    world.challengesLost = output.value[5][entry];
    world.numberInWeek = output.value[6][entry];
    return world;
}

// One block's worlds, added to those gathered since the last merge.
void Gather(const ChallengeParams& params, const WorldLaneOutput& output,
            std::vector<WorldRecord>& records, ChallengerResults& gathered) {
    // The vector is reused from block to block, and every entry up to count is overwritten, so
    // nothing of an earlier block remains.
    records.resize(static_cast<size_t>(output.count));
    for (int entry = 0; entry < output.count; ++entry) {
        records[static_cast<size_t>(entry)] = ToWorldRecord(output, entry);
    }
    gathered.AddWorlds(records, params.challengesPerWeek);
}

// The gathered worlds go into the shared results under the job lock, which is held only for
// adding them, and gathering starts again.
void MergeGathered(const ChallengeParams& params, ChallengerResults& gathered,
                   ChallengerResults& shared) {
    // Blocks may end without a finished world; then the lock is not taken at all.
    if (gathered.WorldsMerged() == 0) {
        return;
    }
    UnderJobLock(params, [&] { shared.Merge(gathered); });
    // Without this the next merge would add the same worlds a second time.
    gathered.RemoveAll();
}

int PlayKernelLanes(const ChallengeParams& params, uint32_t startState, int share,
                    ChallengerResults& shared, WorldLaneKernel kernel) {
    const WorldLaneRules rules =
        MakeWorldLaneRules(params.rate, params.firstTo, params.challengesPerWeek, params.weeks);
    const std::array<uint32_t, kLaneCount> starts = LaneStartStates(startState);
    int32_t quotas[kLaneCount];
    for (int lane = 0; lane < kLaneCount; ++lane) {
        quotas[lane] = LaneQuota(share, lane);
    }
    auto state = std::make_unique<WorldLaneState>();
    auto output = std::make_unique<WorldLaneOutput>();
    std::vector<WorldRecord> records;
    ResetWorldLanes(*state, starts.data(), quotas);
    // A block ends at the gate interval or at the number of steps the log has room for, whichever
    // is smaller. More steps could finish more worlds than the log can hold.
    const uint32_t steps = std::min(kGateStepsPerLane, MaxWorldStepsForOutput(rules));
    if (WorldLanesFinished(*state)) {
        return 1;
    }
    // The gate is passed before the first block as well as after every block, so that a share
    // shorter than one block still sees an abort, as it does in the reference engine.
    int worldsFinished = 0;
    if (PassGateIfAny(params, worldsFinished) == 0) {
        return 0;
    }
    ChallengerResults gathered;
    // Counting from 1 puts the first regular merge after kBlocksPerMerge full blocks; from 0 it
    // would come right after the first block.
    for (int blocks = 1; !WorldLanesFinished(*state); ++blocks) {
        kernel(rules, *state, *output, steps);
        Gather(params, *output, records, gathered);
        worldsFinished += output->count;
        const bool goOn = PassGateIfAny(params, worldsFinished) != 0;
        // A stop merges first and returns afterwards, so worlds finished since the last merge
        // still count.
        if (!goOn || blocks % kBlocksPerMerge == 0) {
            MergeGathered(params, gathered, shared);
        }
        if (!goOn) {
            return 0;
        }
    }
    // The lanes can finish between two regular merges, and this adds what is left over.
    MergeGathered(params, gathered, shared);
    return 1;
}

} // namespace

int PlayWorldShareOnLanes(const ChallengeParams& params, uint32_t startState, int share,
                          ChallengerResults& shared, EngineKind engine) {
    const WorldLaneKernel kernel = WorldKernelFor(engine);
    // The rules are checked before any kernel state is built, because the kernels count in 32 bits
    // and would overflow on larger worlds.
    if (kernel == nullptr ||
        !WorldRulesSupported(params.firstTo, params.challengesPerWeek, params.weeks)) {
        return PlayReferenceLanes(params, startState, share, shared);
    }
    return PlayKernelLanes(params, startState, share, shared, kernel);
}

int RunWorldShareLanes(CWorkThread& context, ChallengerResults& shared, bool isMain) {
    CWorkData& job = context.job;
    const int share = WorkerShare(job.values.parallelWorlds, job.threadCount, isMain);
    ProgressGate gate;
    // The gate must be set up before the engine passes it. The same share goes to the gate, the
    // params and the engine.
    InitGate(gate, isMain, job.clock->Tick(), share);
    const ChallengeParams params = MakeChallengeParams(job, gate, share);
    return PlayWorldShareOnLanes(params, GetThreadRandomState(), share, shared, ChosenEngine());
}

} // namespace fast
