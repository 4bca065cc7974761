#pragma once
// One in-process run of a quorvane-cli command with its output streams caught.
#include <ostream>
#include <string>
#include <vector>

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

using CommandFunction = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

CommandRun RunCommand(CommandFunction command, const std::vector<std::string>& args);
