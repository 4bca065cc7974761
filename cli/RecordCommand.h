#pragma once
// quorvane-cli record: my results against each opponent, from the replay index.
#include <ostream>
#include <string>
#include <vector>

// args are the arguments after the command name. Returns the exit status: 0 finished,
// 1 aborted, 2 bad command line, 3 failed (missing folder, no replay, bad pattern, no index).
int RunRecordCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
