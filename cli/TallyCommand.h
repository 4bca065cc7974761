#pragma once
// quorvane-cli tally: the replay tally with the tally page's inputs as options.
#include <ostream>
#include <string>
#include <vector>

// args are the arguments after the command name. Returns the exit status: 0 finished,
// 1 aborted, 2 bad command line. A pattern that does not compile is reported on err.
int RunTallyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
