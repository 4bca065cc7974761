#include "cli/CliJobRun.h"

#include "cli/CCliLogPane.h"
#include "cli/CliInterrupt.h"
#include "jobs/CWorkData.h"

#include <iostream>
#include <unistd.h>

bool IsTerminalStream(const std::ostream& out) {
    return &out == &std::cout && isatty(STDOUT_FILENO) == 1;
}

int RunJobToEnd(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                std::ostream& out) {
    CCliLogPane pane(out, IsTerminalStream(out));
    {
        CInterruptAbort interrupt(job.abortRequested);
        StartJob(job, snapshot, &pane, workers);
        job.workers.WaitForAll();
    }
    job.logPane = nullptr;
    pane.Finish();
    return job.abortRequested.load() ? kExitAborted : kExitFinished;
}
