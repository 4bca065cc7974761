#pragma once
// A job run in the format the command line asked for.
#include "cli/CliJobRun.h"
#include "cli/JsonOutput.h"
#include "cli/OutputFormat.h"
#include "jobs/StartJob.h"

#include <functional>
#include <ostream>

class CWorkData;

// Makes the JSON document once the job has ended with the given exit status.
using JsonBuilder = std::function<JsonDocument(int status)>;

// Text: the log on out, as RunJobToEnd. JSON: the log on err, then the document on out. Returns
// the exit status.
int RunFormattedJob(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                    OutputFormat format, std::ostream& out, std::ostream& err,
                    const JsonBuilder& document, const RanToEnd& ranToEnd = {});
