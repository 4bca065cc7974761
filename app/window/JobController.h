#pragma once
// The one place a job starts and is aborted: it owns the job record and the results the workers
// merge into, refuses a start while a job runs, takes the snapshot of every page, and hands
// what a finished simulation left to whoever listens. Pages ask it; they never reach the window
// or each other.
#include "app/window/JobLauncher.h"
#include "jobs/CWorkData.h"
#include "jobs/StartJob.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class CQtLogPane;

class JobController : public QObject {
    Q_OBJECT

public:
    // Adds one page's values to the snapshot of a starting job.
    using SnapshotSource = std::function<void(JobSnapshot&)>;

    JobController();
    void AddSnapshotSource(SnapshotSource source);

    // 0 when started, -1 when refused because a job runs; a refused start reads no page.
    int StartPageJob(PageJob kind, CQtLogPane& logPane);
    // ended, when given, is called once this job has ended, before JobEnded: a page hears of the
    // end of its own run, and only of that.
    int Start(const JobWorkers& workers, CQtLogPane& logPane, std::function<void()> ended = {});
    void RequestAbort() { jobRecord.abortRequested.store(1); }
    // Until the end of the job has been handed on: its log shown, its starter told.
    bool IsBusy() const { return running || jobRecord.busy.load() != 0; }
    CWorkData& Record() { return jobRecord; }

signals:
    // A job has ended; the runs are what the last simulations left.
    void JobEnded(const LastRunResults& runs);

private:
    void PassOnJobEnd();

    // Filled by the workers; outlives the job record, whose end waits for them.
    JobResults results;
    CWorkData jobRecord;
    std::vector<SnapshotSource> snapshotSources;
    bool running = false;
    CQtLogPane* runningPane = nullptr;
    std::function<void()> runEnded;
    // Watches a job until it ends.
    QTimer jobEndWatch;
};
