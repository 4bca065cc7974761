#pragma once
// The result file (reports appended one after another, by the set simulation and the challenger)
// and the detail file (one line per match and the report) of a set simulation.
class CCharW;
class SetSimResults;
struct JobSnapshot;

// Writes the files the job asked for. A folder failure message is appended to report once for
// each file that could not be placed. Adds report as the last detail line when it saves them.
// Appends report and a blank line to the result file the job names; a folder failure message is
// appended to report instead when the file cannot be placed.
void AppendResultFile(const JobSnapshot& values, CCharW& report);
void WriteResultFiles(const JobSnapshot& values, SetSimResults& results, CCharW& report);
