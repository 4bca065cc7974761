/*
 * Plays a sweep from one controlling thread, which launches the workers of a point, blocks until
 * they have ended and only then sets up the next. The points share one job and one results object,
 * and each overwrites the job's win rate and first-to value in place, so they must run strictly in
 * turn. An abort found after a point ends the whole sweep.
 */
#include "simulation/SweepWorkers.h"

#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobMessages.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetSimResults.h"
#include "simulation/SetWorkers.h"
#include "simulation/SweepPlan.h"

#include <condition_variable>
#include <mutex>

namespace {

// Signalled by a point's main worker as its very last action, after its other
// workers have returned, so the sweep waits for exactly as long as the point's
// workers run.
class PointEnd {
public:
    void Signal() {
        std::lock_guard lock(mutex);
        ended = true;
        // Notifying under the lock keeps this object alive: the waiter owns it on its stack and
        // cannot leave Wait before the mutex is released.
        changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex);
        // The flag covers a Signal that came before the wait as well as spurious wake-ups.
        changed.wait(lock, [this] { return ended; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
};

void SetPointRunning(CWorkData& job, SetSimResults& results, int value) {
    std::lock_guard lock(job.jobLock);
    results.pointRunning.store(value);
}

void SetPointValues(JobSnapshot& values, int ratePercent, int firstTo) {
    values.winRate = ratePercent;
    values.firstTo = firstTo;
    // Without a fixed total, every point keeps the job's own set count.
    if (values.fixedTotal) {
        values.sets = SweepPointSetCount(values.totalMillions, firstTo, values.matchesPerSet);
    }
}

} // namespace

int RunSweepPoint(CWorkThread& context, SetSimResults& results, int ratePercent, int firstTo) {
    CWorkData& job = context.job;
    SetPointRunning(job, results, 1);
    SetPointValues(job.values, ratePercent, firstTo);
    PointEnd end;
    JobWorkers workers = SetSimulationWorkers(results);
    // The capture copies the original main before the wrapper replaces it. Holding end by
    // reference works because this function stays in Wait until Signal has run.
    workers.main = [main = workers.main, &end](CWorkThread& pointContext) {
        main(pointContext);
        end.Signal();
    };
    if (LaunchWorkers(job, workers) != 0) {
        // Not even the point's main worker started; the job has been aborted and
        // says why.
        SetPointRunning(job, results, 0);
        return 0;
    }
    end.Wait();
    return job.abortRequested.load() == 0 ? 1 : 0;
}

int RunSweep(CWorkThread& context, SetSimResults& results) {
    const JobSnapshot& values = context.job.values;
    const std::vector<int32_t> firstTos = ReadSweepFirstTos(values.firstToList.c_str());
    const int from = values.sweepFrom;
    const int to = values.sweepTo;
    const int step = values.sweepStep;
    // From 50 to 60 in steps of 4 plays 50, 54 and 58. The step must be positive for the loop to
    // end; an empty list plays nothing and counts as finished.
    for (int rate = from; rate <= to; rate += step) {
        for (const int32_t firstTo : firstTos) {
            if (RunSweepPoint(context, results, rate, firstTo) == 0) {
                return 0;
            }
        }
    }
    return 1;
}

void RunSweepThread(CWorkThread& context, SetSimResults& results) {
    CWorkData& job = context.job;
    context.startTime = job.clock->Tick();
    AppendLog(job.logPane, kSweepStartMessage, BlankLine);
    BeginSweepRecord(job, results);
    const int ok = RunSweep(context, results);
    AppendLog(job.logPane, ok ? kSweepFinishMessage : kSweepAbortedMessage, BlankLine);
    WriteElapsedTime(context);
    // Cleared last, once the closing messages and the elapsed time have been written.
    job.busy.store(0);
}

JobWorkers SweepWorkers(SetSimResults& results) {
    return JobWorkers{[&results](CWorkThread& context) { RunSweepThread(context, results); }, {}};
}
