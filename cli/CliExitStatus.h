#pragma once
// The exit status of every command, as scripts see it.
#include <ostream>

inline constexpr int kExitFinished = 0;
inline constexpr int kExitAborted = 1;
inline constexpr int kExitBadCommandLine = 2;
// The job ended with an error its log reports (a folder not found, a file not saved, nothing to
// tally); the message goes to standard error as well.
inline constexpr int kExitFailed = 3;

// The help text's closing lines: how values are read, and the codes.
void WriteExitStatusHelp(std::ostream& out);
// "finished", "aborted", "bad-command-line" or "failed".
const char* ExitStatusName(int status);
