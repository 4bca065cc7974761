/*
 * Runs a job and, for JSON, follows it with a document built from its exit status.
 */
#include "cli/FormattedJobRun.h"

#include "cli/CliJobRun.h"

int RunFormattedJob(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                    OutputFormat format, std::ostream& out, std::ostream& err,
                    const JsonBuilder& document, const RanToEnd& ranToEnd) {
    if (format == OutputFormat::Text) {
        return RunJobToEnd(job, snapshot, workers, out, err, ranToEnd);
    }
    // Both streams are err, so this function puts only the document on out; it is written whatever
    // the status.
    const int status = RunJobToEnd(job, snapshot, workers, err, err, ranToEnd);
    WriteJson(out, document(status));
    return status;
}
