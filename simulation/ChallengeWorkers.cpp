/*
 * Carries a challenger job from seeding to its report. Each worker seeds its random numbers and
 * plays its share into the same results object. The main worker then waits until no other can
 * merge, reports if its own share wasn't stopped, empties the results and clears the busy flag.
 */
#include "simulation/ChallengeWorkers.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobFailure.h"
#include "jobs/JobMessages.h"
#include "jobs/WaitForOthers.h"
#include "simulation/ChallengeReport.h"
#include "simulation/ChallengeShare.h"
#include "simulation/ChallengerResults.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetResultFiles.h"
#include "simulation/WorkerSeed.h"
#include "simulation/fast/WorldLaneShare.h"

namespace {

ChallengeReportInputs ReportInputs(const JobSnapshot& values) {
    ChallengeReportInputs inputs;
    inputs.winRate = values.winRate;
    inputs.firstTo = values.firstTo;
    inputs.challengesPerWeek = values.challengesPerWeek;
    inputs.weeks = values.weeks;
    inputs.worlds = values.parallelWorlds;
    // This points into the job's own string, so the inputs may be used only while the job's values
    // stay alive and unchanged.
    inputs.name = values.challengerName.c_str();
    return inputs;
}

void Report(CWorkData& job, const ChallengerResults& results, uint32_t seed) {
    CCharW report;
    BuildChallengeReport(results, ReportInputs(job.values), report);
    // Text that AppendResultFile adds to the report starts at this length, so the substr below
    // hands on that part alone; it is empty when no file is written.
    const int reportEnd = report.GetLength();
    if (job.values.writeResultFile) {
        AppendResultFile(job.values, report);
    }
    NoteJobFailure(job, std::u16string_view(report.GetText()).substr(reportEnd));
    AppendLog(job.logPane, report.GetText(), BlankLine);
    KeepChallengerRun(job, results, seed);
}

} // namespace

void RunChallengerMain(CWorkThread& context, ChallengerResults& results) {
    CWorkData& job = context.job;
    const uint32_t seed = SeedWorkerRandom(context);
    WriteStartMessage(context);
    const int ok = fast::RunWorldShareLanes(context, results, true);
    if (ok) {
        const uint64_t worlds = static_cast<uint64_t>(job.values.parallelWorlds);
        // The merged count reaches the number asked for only if every share is played to its end,
        // so a main worker that was stopped skips this wait.
        WaitForOthers(context, [&] { return results.WorldsMerged() >= worlds; });
    }
    // Nothing may merge any more while the report reads the results or they are
    // emptied.
    job.workers.AwaitOthers(context);
    WriteFinishMessage(context);
    if (ok) {
        Report(job, results, seed);
    }
    results.RemoveAll();
    // Cleared last, so that whoever sees the job as no longer busy finds the report written and
    // the results already emptied.
    job.busy.store(0);
}

void RunChallengerExtra(CWorkThread& context, ChallengerResults& results) {
    SeedWorkerRandom(context);
    fast::RunWorldShareLanes(context, results, false);
}

JobWorkers ChallengerWorkers(ChallengerResults& results) {
    return JobWorkers{
        [&results](CWorkThread& context) { RunChallengerMain(context, results); },
        [&results](CWorkThread& context) { RunChallengerExtra(context, results); },
    };
}
