/*
 * Claims the job record, fills it and launches its workers. The compare-exchange on busy lets one
 * of two simultaneous starts through, and the snapshot comes before the launch because workers
 * read the record as soon as they run.
 */
#include "jobs/StartJob.h"

#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/JobMessages.h"

#include <algorithm>

namespace {

void TakeSnapshot(CWorkData& job, const JobSnapshot& snapshot, CLogPane* logPane) {
    job.values = snapshot;
    job.logPane = logPane;
    job.abortRequested.store(0);
    job.failures.clear();
    // A thread field of 0 gives 1 and 100 gives 64.
    job.threadCount = snapshot.multiThread ? std::clamp(snapshot.threads, 1, kMaxWorkerThreads) : 1;
}

} // namespace

int StartJob(CWorkData& job, const JobSnapshot& snapshot, CLogPane* logPane,
             const JobWorkers& workers) {
    int idle = 0;
    if (!job.busy.compare_exchange_strong(idle, 1)) {
        return -1;
    }
    TakeSnapshot(job, snapshot, logPane);
    if (LaunchWorkers(job, workers) != 0) {
        // No worker is there to end the job, so busy must be released here or every later start
        // would be refused.
        job.busy.store(0);
        return -1;
    }
    return 0;
}

void RequestAbort(CWorkData& job) {
    job.abortRequested.store(1);
}

int LaunchWorkers(CWorkData& job, const JobWorkers& workers) {
    int count = workers.extra ? job.threadCount : 1;
    int started = job.workers.Launch(job, workers.main, workers.extra, count);
    if (started == count) {
        return 0;
    }
    // The workers that did start stop at their next gate; their job ends as after an abort.
    job.abortRequested.store(1);
    AppendLog(job.logPane, kThreadStartFailedMessage, NewLine);
    // A partial start returns 0, since worker 0 is running.
    return started == 0 ? -1 : 0;
}

int WorkerShare(int total, int threads, bool isMain) {
    if (threads < 1) {
        threads = 1;
    }
    int share = total / threads;
    // 1003 units on 4 threads: 253 for the main worker, 250 for each other.
    return isMain ? share + total % threads : share;
}
