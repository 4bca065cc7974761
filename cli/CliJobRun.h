#pragma once
// Runs one job from the command line to its end and gives the exit status.
#include "cli/CliExitStatus.h"
#include "jobs/StartJob.h"

#include <functional>
#include <ostream>

class CWorkData;

// Whether the job went to its own end although an abort was asked for: the abort came after the
// job's last look at it and stopped nothing.
using RanToEnd = std::function<bool()>;

// Whether out is standard output or standard error on a terminal, where the log's last line is
// redrawn in place.
bool IsTerminalStream(const std::ostream& out);

// Starts the job with the log mirrored to log, lets Ctrl+C abort it, waits until every worker
// has returned. kExitFinished; kExitAborted when the job was aborted (and did not run to its
// end); kExitFailed when it ended with an error, whose message then also goes to err (unless err
// is the log's stream already).
int RunJobToEnd(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                std::ostream& log, std::ostream& err, const RanToEnd& ranToEnd = {});
