/*
 * Runs one job at a time and learns of its end by polling: Start sets running and a timer, and
 * each tick looks at the record's busy value until it is 0. The log pane passed to Start must
 * outlive the job, since the end still writes to it.
 */
#include "app/window/JobController.h"

#include "app/widgets/CQtLogPane.h"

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

int JobController::StartPageJob(PageJob kind, CQtLogPane& logPane) {
    return Start(PageJobWorkers(kind, results), logPane);
}

int JobController::Start(const JobWorkers& workers, CQtLogPane& logPane,
                         std::function<void()> ended) {
    if (IsBusy())
        return -1;
    JobSnapshot snapshot;
    for (const SnapshotSource& source : snapshotSources)
        source(snapshot);
    const int started = StartJob(jobRecord, snapshot, &logPane, workers);
    if (started != 0)
        return started;
    running = true;
    runningPane = &logPane;
    runEnded = std::move(ended);
    jobEndWatch.start();
    return 0;
}

void JobController::PassOnJobEnd() {
    if (jobRecord.busy.load() != 0)
        return;
    jobEndWatch.stop();
    // The workers have written their last lines; the view shows them before anyone hears of
    // the end.
    runningPane->ShowPendingText();
    // Cleared before the callbacks, so IsBusy() can already be false inside them. runEnded is
    // moved out before the call, because a Start made from inside ended assigns to it.
    running = false;
    runningPane = nullptr;
    const std::function<void()> ended = std::move(runEnded);
    runEnded = nullptr;
    if (ended)
        ended();
    emit JobEnded(CopyLastRun(jobRecord, results.lastRun));
}
