/*
 * Turns exit statuses into text, as help for people and as one fixed word per status for programs.
 */
#include "cli/CliExitStatus.h"

void WriteExitStatusHelp(std::ostream& out) {
    out << "Numbers are read by their value, leading zeros and all; a value outside its option's\n"
           "range is refused (status 2), never changed. Texts and patterns are taken whole.\n"
           "Exit status: 0 finished, 1 aborted, 2 bad command line, 3 failed (the job ended with\n"
           "an error, such as a folder not found or a file not saved; the message goes to\n"
           "standard error as well as the log).\n";
}

const char* ExitStatusName(int status) {
    switch (status) {
    case kExitFinished:
        return "finished";
    case kExitAborted:
        return "aborted";
    case kExitBadCommandLine:
        return "bad-command-line";
    // Covers kExitFailed and also any number without a case of its own, so the answer is never
    // null.
    default:
        return "failed";
    }
}
