#pragma once
// The tally job: one worker that lists the replays, tallies them and saves the sheet.
#include "jobs/StartJob.h"

class CModalMessage;
class CTallyRun;
class CWorkThread;
struct TallyRecord;

// The worker: start line, RunTally, finish or abort line with the elapsed time, then the job is
// no longer busy. messages shows the text of a pattern that does not compile; record receives the
// run's counts; either may be null.
void TallyThreadProc(CWorkThread& context, CModalMessage* messages, TallyRecord* record = nullptr);
// 1 when the run came to an end, whatever the outcome; 0 when it was aborted.
int RunTally(CTallyRun& run);
// The entry points that StartJob runs for a tally.
JobWorkers TallyJobWorkers(CModalMessage* messages, TallyRecord* record = nullptr);
