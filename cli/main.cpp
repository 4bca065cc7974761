// quorvane-cli: the jobs of the workbench from a terminal. Each command is a function over its
// arguments and output streams; this table is all that main knows of them.
#include "QuorvaneVersion.h"
#include "cli/ChallengeCommand.h"
#include "cli/CliExitStatus.h"
#include "cli/CommandOptions.h"
#include "cli/ExactCommand.h"
#include "cli/RecordCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/SweepCommand.h"
#include "cli/TallyCommand.h"
#include "cli/TerminalText.h"
#include "platform/Console.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using CommandFunction = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

struct Command {
    const char* name;
    CommandFunction run;
};

// Both the dispatch in main and the printed command list walk this table, so a new command needs
// just one entry here.
const Command kCommands[] = {
    {"simulate", RunSimulateCommand}, {"challenge", RunChallengeCommand},
    {"sweep", RunSweepCommand},       {"tally", RunTallyCommand},
    {"exact", RunExactCommand},       {"record", RunRecordCommand},
};

void WriteCommandList(std::ostream& out) {
    out << "usage: quorvane-cli COMMAND [options]   (COMMAND --help for its options)\n"
           "       quorvane-cli --version\n"
           "commands:";
    // Names appear in table order, each with a space in front, which also separates the first one
    // from "commands:".
    for (const Command& command : kCommands) {
        out << " " << command.name;
    }
    out << "\n";
}

void WriteHelp(std::ostream& out) {
    WriteCommandList(out);
    out << "Each command takes --format json: one JSON document of its report on standard\n"
           "output, the log on standard error.\n";
    WriteExitStatusHelp(out);
}

} // namespace

int main(int argc, char** argv) {
    // Comes before anything is written, so that the streams are set up for the help and the error
    // messages too.
    PrepareStandardStreams();
    // The program's own name is not among these words: the first one is taken as the command.
    const std::vector<std::string> all = ProgramArguments(argc, argv);
    if (all.empty()) {
        WriteCommandList(std::cerr);
        return kExitBadCommandLine;
    }
    const std::string& name = all.front();
    // Applies only to the first word; a --help after a command name is passed on to that command.
    if (name == "--help") {
        WriteHelp(std::cout);
        return kExitFinished;
    }
    if (name == "--version") {
        std::cout << "quorvane-cli " << kQuorvaneVersion << "\n";
        return kExitFinished;
    }
    // The list is not empty at this point, so skipping one word is valid; a command without
    // options gets an empty list.
    const std::vector<std::string> args(all.begin() + 1, all.end());
    for (const Command& command : kCommands) {
        // Compares the text, not the pointers; the name must match exactly, in lower case and
        // unabbreviated.
        if (name == command.name) {
            return command.run(args, std::cout, std::cerr);
        }
    }
    const std::string problem = "unknown command: " + ShownArgument(name) + "\n";
    std::cerr << problem;
    WriteCommandList(std::cerr);
    // No command has read its options here, so the words themselves are asked for the format. The
    // document goes to standard output and the plain message has already gone to standard error,
    // which keeps the two apart.
    if (AsksForJson(all)) {
        WriteRefusalJson(nullptr, problem, std::cout);
    }
    return kExitBadCommandLine;
}
