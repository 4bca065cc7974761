/*
 * Plays sets one by one and hands each finished set to the shared results. RunSetShare cuts the
 * worker's share into chunks, MakeSetSimParams prepares the parameters of each, and RunSetChunk
 * plays them. A set is gathered in local values and lines, so the job lock is held only for the
 * merge and not while games are played. One gate serves the whole share, and a stop ends it with
 * the sets merged so far kept.
 */
#include "simulation/SetShare.h"

#include "foundation/CCharArrayW.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/ProgressGate.h"
#include "jobs/StartJob.h"
#include "simulation/RandomSource.h"
#include "simulation/SetSimResults.h"

#include <optional>

namespace {

void MergeUnderLock(const SetSimParams& params, SetSimResults& shared, const SetValues& values,
                    const CCharArrayW* lines) {
    // Without a job there is no lock to take, so the caller must then be the only one using
    // shared.
    if (params.job == nullptr) {
        shared.MergeSet(values, lines);
        return;
    }
    std::lock_guard lock(params.job->jobLock);
    shared.MergeSet(values, lines);
}

} // namespace

int RunSetChunk(const SetSimParams& params, SetSimResults& shared) {
    for (int i = 0; i < params.sets; ++i) {
        // Values and lines start afresh with each set. A set's lines reach the shared list in one
        // merge, so lines of other workers' sets cannot get in between.
        SetValues values;
        std::optional<CCharArrayW> lines;
        if (params.detail) {
            lines.emplace();
        }
        CCharArrayW* setLines = lines ? &*lines : nullptr;
        if (SimulateSet(params, i, values, setLines) == 0) {
            // Returning before the merge is what drops the unfinished set.
            return 0;
        }
        MergeUnderLock(params, shared, values, setLines);
    }
    return 1;
}

// The result points to job and gate, so both must outlive it.
SetSimParams MakeSetSimParams(CWorkData& job, ProgressGate& gate, int sets) {
    const JobSnapshot& v = job.values;
    SetSimParams params;
    params.job = &job;
    params.rate = PercentToHundredths(v.winRate);
    params.firstTo = v.firstTo;
    params.matchesPerSet = v.matchesPerSet;
    params.sets = sets;
    // Has to follow the firstTo assignment, because the handicap is limited by it.
    ApplyHandicap(params, v.handicapMode, v.handicapAmount);
    params.detail = v.writeDetailFile;
    params.gate = &gate;
    return params;
}

int RunSetShare(CWorkThread& context, SetSimResults& shared, bool isMain) {
    CWorkData& job = context.job;
    int share = WorkerShare(job.values.sets, job.threadCount, isMain);
    ProgressGate gate;
    InitGate(gate, isMain, job.clock->Tick(), share);
    // A share of 2500 runs two chunks of 1000 and then a rest of 500. A share below 1000 goes
    // straight to the rest, and a share of 0 plays nothing and returns 1.
    for (int chunk = 0; chunk < share / kSetChunkSize; ++chunk) {
        if (RunSetChunk(MakeSetSimParams(job, gate, kSetChunkSize), shared) == 0) {
            return 0;
        }
        // The set index starts from 0 again in each chunk, so the gate has to carry the sets of
        // the chunks before it.
        gate.done += kSetChunkSize;
    }
    int rest = share % kSetChunkSize;
    if (rest > 0 && RunSetChunk(MakeSetSimParams(job, gate, rest), shared) == 0) {
        return 0;
    }
    return 1;
}
