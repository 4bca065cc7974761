#pragma once
// The result file (reports appended one after another, by the set simulation and the challenger)
// and the detail file (one line per match and the report) of a set simulation.
class CCharW;
class SetSimResults;
struct JobSnapshot;

// Appends report and a blank line to the result file the job names. When the file cannot be
// placed or written, a failure message is appended to report on a line of its own; so whatever
// follows the report's own text afterwards is the failures.
void AppendResultFile(const JobSnapshot& values, CCharW& report);
// Writes the files the job asked for, each failure's message appended to report as above. Adds
// report as the last detail line when it saves them.
void WriteResultFiles(const JobSnapshot& values, SetSimResults& results, CCharW& report);
// The message for a file that could not be written, after its path.
inline constexpr const char16_t* kWriteFailedMessage = u"の書き込みに失敗したよー！ ＞∩（＞ヮ＜）q";
