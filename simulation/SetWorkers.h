#pragma once
// The workers of a set simulation job (and of each point of a sweep).
#include "jobs/StartJob.h"

class CWorkThread;
class SetSimResults;

// Plays its share, waits for the others, reports, empties the results and ends the job (or the
// sweep point).
void RunSetSimulationMain(CWorkThread& context, SetSimResults& results);
// Plays its share and ends; never writes to the log.
void RunSetSimulationExtra(CWorkThread& context, SetSimResults& results);

// The two entry points for StartJob, bound to the results the job merges into.
JobWorkers SetSimulationWorkers(SetSimResults& results);
