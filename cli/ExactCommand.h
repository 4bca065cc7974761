#pragma once
// quorvane-cli exact: the exact values of the simulated models for the simulation page's
// inputs, without simulating.
#include <ostream>
#include <string>
#include <vector>

// args are the arguments after the command name. Returns the exit status: 0 done, 2 bad
// command line.
int RunExactCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
