/*
 * Starts one job at a time and learns of its end by polling: a successful start sets a timer
 * running, whose ticks test the busy flag and emit JobEnded once it has cleared.
 */
#include "app/window/JobController.h"

namespace {

constexpr int kJobEndPollMs = 20;

} // namespace

JobController::JobController() {
    jobEndWatch.setInterval(kJobEndPollMs);
    connect(&jobEndWatch, &QTimer::timeout, this, [this] { PassOnJobEnd(); });
}

void JobController::AddSnapshotSource(SnapshotSource source) {
    snapshotSources.push_back(std::move(source));
}

int JobController::StartPageJob(PageJob kind, CLogPane& logPane) {
    return Start(PageJobWorkers(kind, results), logPane);
}

int JobController::Start(const JobWorkers& workers, CLogPane& logPane) {
    if (IsBusy())
        return -1;
    JobSnapshot snapshot;
    for (const SnapshotSource& source : snapshotSources)
        source(snapshot);
    const int started = StartJob(jobRecord, snapshot, &logPane, workers);
    if (started == 0)
        jobEndWatch.start();
    return started;
}

void JobController::PassOnJobEnd() {
    if (IsBusy())
        return;
    // Stopped before the signal: a slot may start the next job, and stopping afterwards would end
    // that job's watch.
    jobEndWatch.stop();
    emit JobEnded(CopyLastRun(jobRecord, results.lastRun));
}
