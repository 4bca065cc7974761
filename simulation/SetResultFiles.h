#pragma once
// The result file (reports appended one after another) and the detail file (one line per match
// and the report) of a set simulation.
class CCharW;
class SetSimResults;
struct JobSnapshot;

// Writes the files the job asked for. A folder failure message is appended to report once for
// each file that could not be placed. Adds report as the last detail line when it saves them.
void WriteResultFiles(const JobSnapshot& values, SetSimResults& results, CCharW& report);
