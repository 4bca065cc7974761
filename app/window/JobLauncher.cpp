/*
 * Picks the workers for a job kind and binds them to their results: sweeps and set simulations
 * share one object, challengers have their own.
 */
#include "app/window/JobLauncher.h"

#include "simulation/ChallengeWorkers.h"
#include "simulation/SetWorkers.h"
#include "simulation/SweepWorkers.h"

JobWorkers PageJobWorkers(PageJob kind, JobResults& results) {
    switch (kind) {
    case PageJob::Challenger:
        return ChallengerWorkers(results.challenger);
    case PageJob::Sweep:
        return SweepWorkers(results.sets);
    case PageJob::SetSimulation:
        break;
    }
    return SetSimulationWorkers(results.sets);
}
