#include "cli/FormattedJobRun.h"

#include "cli/CliJobRun.h"

int RunFormattedJob(CWorkData& job, const JobSnapshot& snapshot, const JobWorkers& workers,
                    OutputFormat format, std::ostream& out, std::ostream& err,
                    const JsonBuilder& document) {
    if (format == OutputFormat::Text) {
        return RunJobToEnd(job, snapshot, workers, out, err);
    }
    const int status = RunJobToEnd(job, snapshot, workers, err, err);
    WriteJson(out, document(status));
    return status;
}
