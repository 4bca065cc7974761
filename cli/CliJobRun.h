#pragma once
// Runs one job from the command line to its end and gives the exit status.
#include "jobs/StartJob.h"

#include <ostream>

class CWorkData;

inline constexpr int kExitFinished = 0;
inline constexpr int kExitAborted = 1;
inline constexpr int kExitBadCommandLine = 2;

// Whether out is the terminal, where the log's last line is redrawn in place.
bool IsTerminalStream(const std::ostream& out);

// Starts the job with the log mirrored to out, lets Ctrl+C abort it, waits until every worker
// has returned. kExitFinished, or kExitAborted when the job was aborted.
int RunJobToEnd(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                std::ostream& out);
