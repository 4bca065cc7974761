#pragma once
// quorvane-cli sweep: one set simulation for every whole-percent win rate of a range and every
// first-to value of a list, with the set simulation's options for everything else.
#include <ostream>
#include <string>
#include <vector>

// args are the arguments after the command name. Returns the exit status: 0 finished,
// 1 aborted, 2 bad command line.
int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
