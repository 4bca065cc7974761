/*
 * Takes a command line from raw words to a decision: run, help shown, or refused. Read must come
 * first, since Refuse and the value reader both look at the options it parsed. What either finds
 * wrong is gathered in one text, which Refuse prints.
 */
#include "cli/CommandOptions.h"

#include "cli/CliExitStatus.h"
#include "cli/JsonOutput.h"
#include "cli/TerminalText.h"
#include "platform/Utf8.h"

// args and known are kept by reference, so both must outlive this object.
CCommandLine::CCommandLine(const char* command, const std::vector<std::string>& args,
                           const std::vector<CliOption>& known, UsageWriter usage,
                           std::ostream& out, std::ostream& err)
    : command(command), args(args), known(known), usage(std::move(usage)), out(out), err(err) {}

int CCommandLine::Read(size_t freeArguments) {
    const bool parsed = arguments.Parse(args, known, problems);
    if (parsed && arguments.Has("--help")) {
        usage(out);
        return kExitFinished;
    }
    // Checked even when parsing failed, so both complaints appear; with 1 allowed, the word at
    // index 1 is named.
    if (arguments.Free().size() > freeArguments) {
        problems << "unexpected argument: " << ShownArgument(arguments.Free()[freeArguments])
                 << "\n";
        return Refuse();
    }
    return parsed ? kRunCommand : Refuse();
}

int CCommandLine::Refuse() {
    err << problems.str();
    usage(err);
    if (arguments.Value("--format") == "json") {
        WriteRefusalJson(command, problems.str(), out);
    }
    return kExitBadCommandLine;
}

void CCommandLine::PassNotes() {
    err << notes.str();
}

void WriteRefusalJson(const char* command, const std::string& problems, std::ostream& out) {
    JsonDocument doc =
        JsonHead(command == nullptr ? "" : command, kExitBadCommandLine, Utf8ToUtf16(problems));
    // JSON null marks the unknown command; the empty string only gave JsonHead a valid pointer.
    if (command == nullptr) {
        doc["command"] = nullptr;
    }
    WriteJson(out, doc);
}

bool AsksForJson(const std::vector<std::string>& args) {
    bool json = false;
    // The last --format wins, and one with no word after it is ignored.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--format") {
            json = args[i + 1] == "json";
        }
    }
    return json;
}
