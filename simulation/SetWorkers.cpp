#include "simulation/SetWorkers.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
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

namespace {

bool AllMatchesMerged(const CWorkData& job, const SetSimResults& results) {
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
    results.handicapAmount = LimitHandicap(values.handicapAmount, values.firstTo);
}

void Report(CWorkData& job, SetSimResults& results) {
    StoreReportParameters(job.values, results);
    CCharW report;
    BuildSetReport(results, report);
    WriteResultFiles(job.values, results, report);
    AppendLog(job.logPane, report.GetText(), BlankLine);
    KeepSetRun(job, results);
}

void EndJob(CWorkData& job, SetSimResults& results) {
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
    SeedWorkerRandom(context);
    WriteStartMessage(context);
    int ok = fast::RunSetShareLanes(context, results, true);
    if (ok) {
        WaitForOthers(context, [&] { return AllMatchesMerged(job, results); });
    }
    // Nothing may merge any more while the report reads the results or they are emptied.
    job.workers.AwaitOthers(context);
    WriteFinishMessage(context);
    if (ok) {
        Report(job, results);
    }
    results.Clear();
    EndJob(job, results);
}

void RunSetSimulationExtra(CWorkThread& context, SetSimResults& results) {
    SeedWorkerRandom(context);
    fast::RunSetShareLanes(context, results, false);
}

JobWorkers SetSimulationWorkers(SetSimResults& results) {
    return JobWorkers{
        [&results](CWorkThread& context) { RunSetSimulationMain(context, results); },
        [&results](CWorkThread& context) { RunSetSimulationExtra(context, results); },
    };
}
