#pragma once
// Starts the job a page button asks for, with the workers of its kind.
#include "simulation/ChallengerResults.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetSimResults.h"

class CLogPane;
class CWorkData;
struct JobSnapshot;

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

// 0 when started, -1 when refused because a job runs.
int LaunchPageJob(PageJob kind, CWorkData& jobRecord, JobResults& results,
                  const JobSnapshot& snapshot, CLogPane& logPane);
