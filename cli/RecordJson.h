#pragma once
// The head-to-head run as one JSON document: what was asked, what the scan did, what was left
// out, and the table with rates as fractions (null where nothing was played).
#include <ostream>
#include <string_view>

struct RecordOutcome;
struct RecordRequest;
struct JobSnapshot;

void WriteRecordJson(const JobSnapshot& values, const RecordRequest& request,
                     const RecordOutcome& outcome, std::ostream& out);
// The document of a run that ended without its table (failed or aborted): how it ended, its
// failures (one per line) and what was asked.
void WriteRecordEndJson(const JobSnapshot& values, const RecordRequest& request, int status,
                        std::u16string_view failures, std::ostream& out);
