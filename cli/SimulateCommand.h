#pragma once
// quorvane-cli simulate: the set simulation with the simulation page's inputs as options.
#include <ostream>
#include <string>
#include <vector>

// args are the arguments after the command name. Returns the exit status: 0 finished,
// 1 aborted, 2 bad command line.
int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
