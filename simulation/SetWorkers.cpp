/*
 * Runs a set simulation across the job's workers, with one main worker that reports and extra
 * workers that only play. Each seeds its own thread and plays its share into the shared results.
 * The main worker then waits for the others, builds the report, writes the files and the log, and
 * keeps the counts. Only after that does it empty the results and mark the run as ended, so the
 * next run starts from empty lists. Running out of memory in one worker is passed to the rest
 * through a flag in the results and the job's abort request.
 */
#include "simulation/SetWorkers.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobFailure.h"
#include "jobs/JobMessages.h"
#include "jobs/WaitForOthers.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetReport.h"
#include "simulation/SetResultFiles.h"
#include "simulation/SetShare.h"
#include "simulation/SetSimResults.h"
#include "simulation/WorkerSeed.h"
#include "simulation/fast/SetLaneShare.h"

#include <cstdint>
#include <new>

namespace {

bool AllMatchesMerged(const CWorkData& job, const SetSimResults& results) {
    // Widened before multiplying: 100000 sets of 100000 matches are 10^10, too many for an int.
    // Counting matches works as a test of completeness because a finished match is either won or
    // lost.
    uint64_t expected =
        static_cast<uint64_t>(job.values.sets) * static_cast<uint64_t>(job.values.matchesPerSet);
    return results.MatchesMerged() >= expected;
}

void StoreReportParameters(const JobSnapshot& values, SetSimResults& results) {
    results.winRate = values.winRate;
    results.firstTo = values.firstTo;
    results.matchesPerSet = values.matchesPerSet;
    results.sets = values.sets;
    results.handicapMode = values.handicapMode;
    // Stored as it was played, so that the report can subtract it from firstTo and stay at 1 or
    // more.
    results.handicapAmount = LimitHandicap(values.handicapAmount, values.firstTo);
}

void Report(CWorkData& job, SetSimResults& results, uint32_t seed) {
    StoreReportParameters(job.values, results);
    CCharW report;
    BuildSetReport(results, report);
    // Marks where the report proper ends. The file step only appends, so what lies past this point
    // is failure messages, and with none the view handed to NoteJobFailure is empty.
    const int reportEnd = report.GetLength();
    WriteResultFiles(job.values, results, report);
    NoteJobFailure(job, std::u16string_view(report.GetText()).substr(reportEnd));
    AppendLog(job.logPane, report.GetText(), BlankLine);
    // Needs the lists still filled, so it has to run before the caller's Clear.
    KeepSetRun(job, results, seed);
}

// Runs what may run out of memory (a long detail run keeps gigabytes of lines); running out stops
// every worker of the job instead of ending the program, and nothing is written from results
// that lack a part.
template <typename Work>
int StopWhenMemoryRunsOut(CWorkData& job, SetSimResults& results, Work work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        // Extra workers drop the return value, so this flag is how the main worker learns that one
        // of them ran out. Other exceptions pass through.
        results.outOfMemory.store(true);
        job.abortRequested.store(1);
        return 0;
    }
}

void EndJob(CWorkData& job, SetSimResults& results) {
    // A sweep point lowers only its own flag and leaves busy set, because the sweep around it is
    // still the running job. A plain simulation is the whole job and releases busy itself.
    if (results.pointRunning.load()) {
        std::lock_guard lock(job.jobLock);
        results.pointRunning.store(0);
    } else {
        job.busy.store(0);
    }
}

} // namespace

void RunSetSimulationMain(CWorkThread& context, SetSimResults& results) {
    CWorkData& job = context.job;
    // Taken before the first draw, while the state is still the starting one that the kept record
    // names.
    const uint32_t seed = SeedWorkerRandom(context);
    WriteStartMessage(context);
    int ok = StopWhenMemoryRunsOut(job, results,
                                   [&] { return fast::RunSetShareLanes(context, results, true); });
    // After a stop the expected number of matches may never be reached, so only a completed share
    // waits for it.
    if (ok) {
        WaitForOthers(context, [&] { return AllMatchesMerged(job, results); });
    }
    // Nothing may merge any more while the report reads the results or they are emptied.
    job.workers.AwaitOthers(context);
    WriteFinishMessage(context);
    // Looked at after the others have ended, since one of them may have run out of memory although
    // this worker finished its own share.
    if (ok && !results.outOfMemory.load()) {
        // The report needs memory too, for the text and the added detail line. If it runs out
        // here, the flag is set now and the message below still appears.
        StopWhenMemoryRunsOut(job, results, [&] {
            Report(job, results, seed);
            return 1;
        });
    }
    // Read after the report, which may set the flag, and before Clear, which resets it.
    const bool memoryRanOut = results.outOfMemory.load();
    results.Clear(); // first, so that the message has memory again
    if (memoryRanOut) {
        AppendLog(job.logPane, kOutOfMemoryMessage, NewLine);
        NoteJobFailure(job, kOutOfMemoryMessage);
    }
    // Comes last: once the run is marked as ended, this worker no longer touches the results.
    EndJob(job, results);
}

void RunSetSimulationExtra(CWorkThread& context, SetSimResults& results) {
    // The returned seed is not needed, as the record keeps only the main worker's.
    SeedWorkerRandom(context);
    StopWhenMemoryRunsOut(context.job, results,
                          [&] { return fast::RunSetShareLanes(context, results, false); });
}

JobWorkers SetSimulationWorkers(SetSimResults& results) {
    // Both functions hold results by reference, so it must outlive the returned workers and the
    // job that runs them.
    return JobWorkers{
        [&results](CWorkThread& context) { RunSetSimulationMain(context, results); },
        [&results](CWorkThread& context) { RunSetSimulationExtra(context, results); },
    };
}
