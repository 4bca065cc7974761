#pragma once
// Where the running program lives. The environment variable QUORVANE_HOME, when set and not
// empty, stands in for the program's folder (tests and portable set-ups use it).
#include <string>

// The program's folder, always ending with "/" (UTF-8).
std::string GetProgramFolder();
// The program file's own name without its folder (UTF-8), e.g. "quorvane".
std::string GetProgramFileName();
