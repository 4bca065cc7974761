#pragma once
// Starting a job: the busy check, the snapshot, the main worker and the extra workers.
#include "jobs/CWorkerPool.h"
#include "jobs/JobSnapshot.h"

class CLogPane;
class CWorkData;

// The entry points of one kind of job. A job without extra workers (sweep, tally) leaves
// extra empty and runs one thread.
struct JobWorkers {
    WorkerEntry main;
    WorkerEntry extra;
};

// More workers than this gain nothing and would keep the caller starting threads for long.
constexpr int kMaxWorkerThreads = 64;

// Refused with -1 while a job runs (nothing changes then). Otherwise takes the snapshot, clears
// the abort flag, starts the workers and returns 0; -1 also when not even the main worker could
// be started (the log says so and the job has ended).
int StartJob(CWorkData& job, const JobSnapshot& snapshot, CLogPane* logPane,
             const JobWorkers& workers);

// Starts the workers of a running job without busy check or snapshot (also for each point of
// a sweep). Returns 0, or -1 when not even the main worker could be started. When some
// worker cannot be started the job is aborted and the log says why.
int LaunchWorkers(CWorkData& job, const JobWorkers& workers);

// The abort buttons: every worker of the running job stops at its next gate. Pressed while no
// job runs, the request is forgotten at the next start.
void RequestAbort(CWorkData& job);

// A worker's part of total units: total / threads, and the main worker adds the remainder.
int WorkerShare(int total, int threads, bool isMain);
