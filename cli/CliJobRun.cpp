#include "cli/CliJobRun.h"

#include "cli/CCliLogPane.h"
#include "cli/CliInterrupt.h"
#include "jobs/CWorkData.h"
#include "platform/Utf8.h"

#include <iostream>
#include <unistd.h>

bool IsTerminalStream(const std::ostream& out) {
    return (&out == &std::cout && isatty(STDOUT_FILENO) == 1) ||
           (&out == &std::cerr && isatty(STDERR_FILENO) == 1);
}

int RunJobToEnd(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                std::ostream& log, std::ostream& err) {
    CCliLogPane pane(log, IsTerminalStream(log));
    {
        CInterruptAbort interrupt(job.abortRequested);
        StartJob(job, snapshot, &pane, workers);
        job.workers.WaitForAll();
    }
    job.logPane = nullptr;
    pane.Finish();
    if (job.abortRequested.load()) {
        return kExitAborted;
    }
    if (job.failures.empty()) {
        return kExitFinished;
    }
    if (&err != &log) {
        err << Utf16ToUtf8(job.failures) << std::flush;
    }
    return kExitFailed;
}
