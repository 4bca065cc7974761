#pragma once
// The workers of the jobs a simulation page button asks for.
#include "jobs/StartJob.h"
#include "simulation/ChallengerResults.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetSimResults.h"

// The jobs of the simulation page; the tally page starts its own.
enum class PageJob { SetSimulation, Challenger, Sweep };

// The shared results the simulation workers merge into, and what their finished runs leave for
// the window; they outlive the job record.
struct JobResults {
    JobResults() {
        sets.lastRun = &lastRun;
        challenger.lastRun = &lastRun;
    }
    JobResults(const JobResults&) = delete;
    JobResults& operator=(const JobResults&) = delete;

    SetSimResults sets;
    ChallengerResults challenger;
    LastRunResults lastRun;
};

// The entry points of a job of this kind, bound to the results it merges into.
JobWorkers PageJobWorkers(PageJob kind, JobResults& results);
