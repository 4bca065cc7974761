/*
 * Runs a job while blocking the caller, then derives the exit status from the job's failures first
 * and its abort flag second.
 */
#include "cli/CliJobRun.h"

#include "cli/CCliLogPane.h"
#include "cli/CliInterrupt.h"
#include "cli/TerminalText.h"
#include "jobs/CWorkData.h"
#include "platform/Console.h"

#include <iostream>

bool IsTerminalStream(const std::ostream& out) {
    // Compares addresses, so a file or string stream never counts as a terminal.
    return (&out == &std::cout && IsTerminal(StandardStream::Output)) ||
           (&out == &std::cerr && IsTerminal(StandardStream::Error));
}

int RunJobToEnd(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                std::ostream& log, std::ostream& err, const RanToEnd& ranToEnd) {
    CCliLogPane pane(log, IsTerminalStream(log));
    {
        CInterruptAbort interrupt(job.abortRequested);
        StartJob(job, snapshot, &pane, workers);
        job.workers.WaitForAll();
    }
    // The pane ends with this call but the job belongs to the caller, so the pointer would dangle.
    job.logPane = nullptr;
    pane.Finish();
    // A job that failed (running out of memory stops it like an abort) reports the failure.
    if (job.failures.empty()) {
        // Without ranToEnd the flag alone decides.
        const bool aborted = job.abortRequested.load() && !(ranToEnd && ranToEnd());
        return aborted ? kExitAborted : kExitFinished;
    }
    if (&err != &log) {
        err << TerminalLines(job.failures) << std::flush;
    }
    return kExitFailed;
}
