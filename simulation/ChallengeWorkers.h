#pragma once
// The workers of a challenger simulation job.
#include "jobs/StartJob.h"

class ChallengerResults;
class CWorkThread;

// Plays its share, waits for the others, reports, empties the results and ends
// the job.
void RunChallengerMain(CWorkThread& context, ChallengerResults& results);
// Plays its share and ends; never writes to the log.
void RunChallengerExtra(CWorkThread& context, ChallengerResults& results);

// The two entry points for StartJob, bound to the results the job merges into.
JobWorkers ChallengerWorkers(ChallengerResults& results);
