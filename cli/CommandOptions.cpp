#include "cli/CommandOptions.h"

#include "cli/CliJobRun.h"

int RefuseCommandLine(const UsageWriter& usage, std::ostream& err) {
    usage(err);
    return kExitBadCommandLine;
}

int ReadCommandOptions(const std::vector<std::string>& args, const std::vector<CliOption>& known,
                       const UsageWriter& usage, std::ostream& out, std::ostream& err,
                       CCliArguments& arguments, size_t freeArguments) {
    if (!arguments.Parse(args, known, err)) {
        return RefuseCommandLine(usage, err);
    }
    if (arguments.Has("--help")) {
        usage(out);
        return kExitFinished;
    }
    if (arguments.Free().size() > freeArguments) {
        err << "unexpected argument: " << arguments.Free()[freeArguments] << "\n";
        return RefuseCommandLine(usage, err);
    }
    return kRunCommand;
}
