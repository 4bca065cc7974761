#pragma once
// The first steps of every command: read its options, answer --help, refuse what it does not take.
#include "cli/CliArguments.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using UsageWriter = std::function<void(std::ostream&)>;

// ReadCommandOptions' answer when the command should go on and run.
inline constexpr int kRunCommand = -1;

// Parses args into arguments. Returns kRunCommand, or the exit status after writing the usage to
// out (--help) or the problem and the usage to err. freeArguments: how many words that are not
// options the command takes (0 or 1); more are refused here.
int ReadCommandOptions(const std::vector<std::string>& args, const std::vector<CliOption>& known,
                       const UsageWriter& usage, std::ostream& out, std::ostream& err,
                       CCliArguments& arguments, size_t freeArguments = 0);
// Writes the usage to err and returns the bad-command-line status.
int RefuseCommandLine(const UsageWriter& usage, std::ostream& err);
