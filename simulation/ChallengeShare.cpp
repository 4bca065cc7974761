/*
 * Plays a worker's share of the worlds one by one and merges each finished world into the results
 * all workers share. RunWorldShare sets up one gate for the whole share and hands chunks to
 * RunWorldChunk. A 0 from SimulateWorld passes straight up through both, and the worlds merged
 * before it stay in the results.
 */
#include "simulation/ChallengeShare.h"

#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/ProgressGate.h"
#include "jobs/StartJob.h"
#include "simulation/ChallengerResults.h"
#include "simulation/RandomSource.h"

namespace {

void MergeUnderLock(const ChallengeParams& params, ChallengerResults& shared,
                    const WorldRecord& world) {
    // Without a job there is no lock to take, so shared must then belong to one thread alone.
    if (params.job == nullptr) {
        shared.AddWorld(world, params.challengesPerWeek);
        return;
    }
    std::lock_guard lock(params.job->jobLock);
    shared.AddWorld(world, params.challengesPerWeek);
}

} // namespace

int RunWorldChunk(const ChallengeParams& params, ChallengerResults& shared) {
    for (int i = 0; i < params.worlds; ++i) {
        WorldRecord world;
        if (SimulateWorld(params, world, i) == 0) {
            return 0;
        }
        MergeUnderLock(params, shared, world);
    }
    return 1;
}

ChallengeParams MakeChallengeParams(CWorkData& job, ProgressGate& gate, int worlds) {
    const JobSnapshot& v = job.values;
    ChallengeParams params;
    params.job = &job;
    params.rate = PercentToHundredths(v.winRate);
    params.firstTo = v.firstTo;
    params.challengesPerWeek = v.challengesPerWeek;
    params.weeks = v.weeks;
    params.worlds = worlds;
    params.gate = &gate;
    return params;
}

int RunWorldShare(CWorkThread& context, ChallengerResults& shared, bool isMain) {
    CWorkData& job = context.job;
    const int share = WorkerShare(job.values.parallelWorlds, job.threadCount, isMain);
    ProgressGate gate;
    InitGate(gate, isMain, job.clock->Tick(), share);
    for (int chunk = 0; chunk < share / kWorldChunkSize; ++chunk) {
        if (RunWorldChunk(MakeChallengeParams(job, gate, kWorldChunkSize), shared) == 0) {
            return 0;
        }
        // World indexes restart at 0 in each chunk, so the worlds of finished chunks are carried
        // here.
        gate.done += kWorldChunkSize;
    }
    // A share of 25000 makes two full chunks and a rest of 5000; a share below 10000 is all rest.
    const int rest = share % kWorldChunkSize;
    if (rest > 0 && RunWorldChunk(MakeChallengeParams(job, gate, rest), shared) == 0) {
        return 0;
    }
    return 1;
}
