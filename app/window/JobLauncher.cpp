#include "app/window/JobLauncher.h"

#include "jobs/StartJob.h"
#include "simulation/ChallengeWorkers.h"
#include "simulation/SetWorkers.h"
#include "simulation/SweepWorkers.h"

int LaunchPageJob(PageJob kind, CWorkData& jobRecord, JobResults& results,
                  const JobSnapshot& snapshot, CLogPane& logPane) {
    switch (kind) {
    case PageJob::SetSimulation:
        return StartJob(jobRecord, snapshot, &logPane, SetSimulationWorkers(results.sets));
    case PageJob::Challenger:
        return StartJob(jobRecord, snapshot, &logPane, ChallengerWorkers(results.challenger));
    case PageJob::Sweep:
        return StartJob(jobRecord, snapshot, &logPane, SweepWorkers(results.sets));
    }
    return -1;
}
