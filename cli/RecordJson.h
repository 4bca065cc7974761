#pragma once
// The head-to-head run as one JSON document, with the head every command's document starts with:
// what was asked, what the scan did, what was left out, and the table with rates in percent
// (null where nothing was played). A run that gave no table has a null report.
#include "cli/JsonOutput.h"

struct RecordOutcome;
struct RecordRequest;
struct JobSnapshot;

JsonDocument RecordJson(int status, const std::u16string& failures, const JobSnapshot& values,
                        const RecordRequest& request, const RecordOutcome& outcome);
