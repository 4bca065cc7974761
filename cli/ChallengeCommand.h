#pragma once
// quorvane-cli challenge: the challenger simulation with the simulation page's inputs as options.
#include <ostream>
#include <string>
#include <vector>

// args are the arguments after the command name. Returns the exit status: 0 finished,
// 1 aborted, 2 bad command line.
int RunChallengeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
