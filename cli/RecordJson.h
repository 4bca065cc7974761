#pragma once
// The head-to-head run as one JSON document: what was asked, what the scan did, what was left
// out, and the table with rates as fractions (null where nothing was played).
#include <ostream>

struct RecordOutcome;
struct RecordRequest;
struct JobSnapshot;

void WriteRecordJson(const JobSnapshot& values, const RecordRequest& request,
                     const RecordOutcome& outcome, std::ostream& out);
