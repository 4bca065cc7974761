#pragma once
// The first steps of every command: read its options, answer --help, refuse what it does not
// take. A refusal is said on standard error with the usage and, when the command line asks for
// --format json, as a JSON document on standard output too.
#include "cli/CliArguments.h"
#include "cli/CliValues.h"

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using UsageWriter = std::function<void(std::ostream&)>;

// CCommandLine::Read's answer when the command should go on and run.
inline constexpr int kRunCommand = -1;

class CCommandLine {
public:
    CCommandLine(const char* command, const std::vector<std::string>& args,
                 const std::vector<CliOption>& known, UsageWriter usage, std::ostream& out,
                 std::ostream& err);

    // Parses the options. kRunCommand, or the exit status after writing the usage to out
    // (--help) or refusing. freeArguments: how many words that are not options the command
    // takes (0 or 1); more are refused.
    int Read(size_t freeArguments = 0);
    // The reader of the option values; what it refuses is kept for Refuse.
    CCliValueReader& Values() { return reader; }
    // Writes the problems found and the usage to err, and the JSON refusal to out when the
    // command line asks for JSON. Returns the bad-command-line status.
    int Refuse();
    // Writes the notes of the value readers to err; once every value was read.
    void PassNotes();

private:
    const char* command;
    const std::vector<std::string>& args;
    const std::vector<CliOption>& known;
    UsageWriter usage;
    std::ostream& out;
    std::ostream& err;
    CCliArguments arguments;
    std::ostringstream problems;
    std::ostringstream notes;
    CCliValueReader reader{arguments, problems, notes};
};

// Writes the JSON document of a command line refused before any command read it (command is
// null when unknown): problems, one per line, become its failures.
void WriteRefusalJson(const char* command, const std::string& problems, std::ostream& out);
// Whether the words ask for --format json, read as a command does when it knows no options.
bool AsksForJson(const std::vector<std::string>& args);
