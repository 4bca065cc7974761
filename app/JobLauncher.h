#pragma once
// Starts the job a page button asks for, with the workers of its kind.
#include "simulation/ChallengerResults.h"
#include "simulation/SetSimResults.h"

class CLogPane;
class CWorkData;
struct JobSnapshot;

enum class PageJob { SetSimulation, Challenger, Sweep, Tally };

// The shared results the simulation workers merge into; they outlive the job record.
struct JobResults {
    SetSimResults sets;
    ChallengerResults challenger;
};

// 0 when started, -1 when refused because a job runs. The tally's workers join with its page.
int LaunchPageJob(PageJob kind, CWorkData& jobRecord, JobResults& results,
                  const JobSnapshot& snapshot, CLogPane& logPane);
