/*
 * Calls a command function with two string streams and returns its status with both texts.
 */
#include "support/CommandRun.h"

#include <sstream>

CommandRun RunCommand(CommandFunction command, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(args, out, err);
    return CommandRun{status, out.str(), err.str()};
}
