#pragma once
// The win-rate sweep: one set simulation for every pair of a whole-percent win
// rate from the range and a first-to value from the list, framed by the sweep's
// own start and end messages.
#include "jobs/StartJob.h"

class CWorkThread;
class SetSimResults;

// The sweep thread: start message, every point, end message with the elapsed
// time, end of job.
void RunSweepThread(CWorkThread& context, SetSimResults& results);
// Runs the points in order: rates from, from + step, ... up to to, and for each
// rate the list's first-to values. 1 when all ran, 0 when an abort stopped one.
int RunSweep(CWorkThread& context, SetSimResults& results);
// Runs one point as a complete set simulation and returns when its workers have
// ended: 1, or 0 when the job was aborted.
int RunSweepPoint(CWorkThread& context, SetSimResults& results, int ratePercent, int firstTo);

// The entry point for StartJob: the sweep runs on one thread and starts the
// points' workers.
JobWorkers SweepWorkers(SetSimResults& results);
