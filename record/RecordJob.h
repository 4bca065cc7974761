#pragma once
// The head-to-head job: one worker that lists the replay folder (the tally page's folder and
// subfolder box), brings the index up to date and computes the table.
#include "jobs/StartJob.h"
#include "record/IndexScan.h"
#include "record/RecordFilter.h"
#include "record/RecordTable.h"
#include "record/ReplayIndex.h"

#include <string>

class CModalMessage;
class CWorkData;
class CWorkThread;

struct RecordRequest {
    std::string indexPath; // UTF-8
    RecordFilter filter;
    int indexBusyMs = kIndexBusyWaitMs;
};

// What the job leaves for its starter, who reads it once every worker has returned.
struct RecordOutcome {
    bool failed = false; // the folder, a pattern or the index stopped it; the log says why
    bool tableReady = false;
    // The index file could not be used, so this run scanned every replay into a substitute index
    // in memory, gone with the run: the table is true for this run, but nothing may be computed
    // later from the index as if it held the replays.
    bool indexInMemory = false;
    // The folder the job listed, as the index's keys name it: what a later recompute asks for.
    std::u16string folder;
    RecordTable table;
    ScanCounts scan;
};

// The worker: start line, RunRecord, finish or abort line with the elapsed time, then the job
// is no longer busy.
void RecordThreadProc(CWorkThread& context, const RecordRequest& request, RecordOutcome& outcome,
                      CModalMessage* messages);
// 1 when the run came to an end, whatever the outcome; 0 when it was aborted.
int RunRecord(CWorkData& job, const RecordRequest& request, RecordOutcome& outcome,
              CModalMessage* messages);
// The entry points that StartJob runs; request is copied, outcome must outlive the job.
JobWorkers RecordJobWorkers(const RecordRequest& request, RecordOutcome& outcome,
                            CModalMessage* messages);
