/*
 * Plays one worker's sets on the 16 lanes and merges the finished ones into the shared results.
 * RunSetShareLanes works out the share and sets up the gate, and PlaySetShareOnLanes picks the
 * path: a kernel called block after block, or the reference engine going lane by lane. Both paths
 * take their start states from LaneStartStates and their quotas from LaneQuota, and both reach the
 * shared results through UnderJobLock.
 */
#include "simulation/fast/SetLaneShare.h"

#include "foundation/CCharArrayW.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/ProgressGate.h"
#include "jobs/StartJob.h"
#include "simulation/RandomSource.h"
#include "simulation/SetShare.h"
#include "simulation/SetSimResults.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <optional>

namespace fast {

// Gather walks the kernels' log with SetValueCount, so unequal counts would read past its rows or
// drop values.
static_assert(kSetValueCount == SetValueCount, "the kernels log every value of a set");

namespace {

// Runs `merge` under the job lock, or directly when there is no job.
template <typename Merge> void UnderJobLock(const SetSimParams& params, Merge merge) {
    if (params.job == nullptr) {
        merge();
        return;
    }
    std::lock_guard lock(params.job->jobLock);
    merge();
}

// Returns 0 when the share must stop; without a gate or a job nothing can stop it here.
int PassGateIfAny(const SetSimParams& params, int setsFinished) {
    if (params.gate == nullptr || params.job == nullptr) {
        return 1;
    }
    return PassGate(*params.gate, *params.job, setsFinished);
}

// The reference engine, lane after lane, merging each set as it is finished.
int PlayReferenceLanes(const SetSimParams& params, uint32_t startState, int share,
                       SetSimResults& shared) {
    const std::array<uint32_t, kLaneCount> starts = LaneStartStates(startState);
    int setsFinished = 0;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        // Set once per lane, not per set, so that a lane's sets follow one another in a single
        // stream.
        SetThreadRandomState(starts[lane]);
        for (int set = 0; set < LaneQuota(share, lane); ++set) {
            SetValues values;
            std::optional<CCharArrayW> lines;
            if (params.detail) {
                lines.emplace();
            }
            CCharArrayW* setLines = lines ? &*lines : nullptr;
            if (SimulateSet(params, setsFinished, values, setLines) == 0) {
                // The set cut short is not merged, while those finished before it stay in the
                // shared results.
                return 0;
            }
            UnderJobLock(params, [&] { shared.MergeSet(values, setLines); });
            ++setsFinished;
        }
    }
    return 1;
}

// One block's sets, added to the lists gathered since the last merge.
void Gather(const SetLaneOutput& output, ValueStats (&gathered)[SetValueCount]) {
    for (int i = 0; i < SetValueCount; ++i) {
        uint64_t sum = 0;
        // Below every counter, so a block without sets adds nothing; values 3, 7 and 5 give count
        // 3, sum 15, max 7.
        int32_t max = -1;
        for (int set = 0; set < output.count; ++set) {
            sum += static_cast<uint64_t>(output.value[i][set]);
            max = std::max(max, output.value[i][set]);
        }
        gathered[i].Merge({static_cast<uint64_t>(output.count), sum, max});
    }
}

// The gathered lists go into the shared results under the job lock, which is held only for
// adding them, and start again empty.
void MergeGathered(const SetSimParams& params, ValueStats (&gathered)[SetValueCount],
                   SetSimResults& shared) {
    // Gather adds the same count to every list, so the first one speaks for all.
    if (gathered[0].count == 0) {
        return;
    }
    UnderJobLock(params, [&] { shared.MergeLists(gathered); });
    // Without this the next merge would add the same sets again.
    std::fill(std::begin(gathered), std::end(gathered), ValueStats{});
}

int PlayKernelLanes(const SetSimParams& params, uint32_t startState, int share,
                    SetSimResults& shared, SetLaneKernel kernel) {
    const SetLaneRules rules = MakeSetLaneRules(params.rate, params.firstTo, params.handicapGiven,
                                                params.handicapReceived, params.matchesPerSet);
    const std::array<uint32_t, kLaneCount> starts = LaneStartStates(startState);
    int32_t quotas[kLaneCount];
    for (int lane = 0; lane < kLaneCount; ++lane) {
        quotas[lane] = LaneQuota(share, lane);
    }
    // The state's rows are 64-byte aligned, which make_unique respects and the aligned AVX-512
    // stores rely on.
    auto state = std::make_unique<SetLaneState>();
    auto output = std::make_unique<SetLaneOutput>();
    ResetSetLanes(*state, starts.data(), quotas);
    // A block ends at the gate interval or earlier, when more games could overfill the log.
    const uint32_t steps = std::min(kGateStepsPerLane, MaxStepsForOutput(rules));
    if (SetLanesFinished(*state)) {
        return 1;
    }
    // The gate is passed before the first block as well as after every block, so that a share
    // shorter than one block still sees an abort, as it does in the reference engine.
    int setsFinished = 0;
    if (PassGateIfAny(params, setsFinished) == 0) {
        return 0;
    }
    ValueStats gathered[SetValueCount];
    // Sets still in progress stay in the state from one block to the next. Counting from 1 puts
    // the first merge after a full round of blocks.
    for (int blocks = 1; !SetLanesFinished(*state); ++blocks) {
        kernel(rules, *state, *output, steps);
        Gather(*output, gathered);
        setsFinished += output->count;
        const bool goOn = PassGateIfAny(params, setsFinished) != 0;
        // A stop merges too, so sets already counted at the gate are not lost.
        if (!goOn || blocks % kBlocksPerMerge == 0) {
            MergeGathered(params, gathered, shared);
        }
        if (!goOn) {
            return 0;
        }
    }
    // Picks up the blocks since the last merge: after 40 blocks, the 8 that followed the merge at
    // 32.
    MergeGathered(params, gathered, shared);
    return 1;
}

} // namespace

int PlaySetShareOnLanes(const SetSimParams& params, uint32_t startState, int share,
                        SetSimResults& shared, EngineKind engine) {
    const SetLaneKernel kernel = SetKernelFor(engine);
    // The rules are checked here because PlayKernelLanes derives its targets from them without
    // another check.
    if (kernel == nullptr || params.detail ||
        !LaneRulesSupported(params.firstTo, params.handicapGiven, params.handicapReceived,
                            params.matchesPerSet)) {
        return PlayReferenceLanes(params, startState, share, shared);
    }
    return PlayKernelLanes(params, startState, share, shared, kernel);
}

int RunSetShareLanes(CWorkThread& context, SetSimResults& shared, bool isMain) {
    CWorkData& job = context.job;
    const int share = WorkerShare(job.values.sets, job.threadCount, isMain);
    ProgressGate gate;
    // The gate lives on this stack frame, which outlasts the whole share.
    InitGate(gate, isMain, job.clock->Tick(), share);
    const SetSimParams params = MakeSetSimParams(job, gate, share);
    return PlaySetShareOnLanes(params, GetThreadRandomState(), share, shared, ChosenEngine());
}

} // namespace fast
