/*
 * Sets generator state that belongs to the calling thread, so it must run on the worker's own
 * thread before its first draw.
 */
#include "simulation/WorkerSeed.h"

#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "simulation/RandomSource.h"

uint32_t SeedWorkerRandom(const CWorkThread& context) {
    const CWorkData& job = context.job;
    if (job.hasFixedSeed) {
        SetThreadRandomState(MixSeedWithIndex(job.fixedSeed, context.workerIndex));
    } else {
        SeedThreadRandom(*job.clock, context.workerIndex);
    }
    return GetThreadRandomState();
}
