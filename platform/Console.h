#pragma once
// The standard streams of a command-line program, and the arguments it was started with.
#include <string>
#include <vector>

enum class StandardStream { Output, Error };

// Makes standard output and standard error pass the program's UTF-8 bytes on unchanged. On
// Windows the console shows UTF-8 and no "\n" becomes "\r\n"; elsewhere there is nothing to do.
void PrepareStandardStreams();
// Whether the stream goes to a terminal (a console window on Windows).
bool IsTerminal(StandardStream stream);
// The arguments after the program's name, as bytes in the form file names take (FileNames.h).
// On Windows they come from the wide-character command line, so no typed name loses a character.
std::vector<std::string> ProgramArguments(int argc, char** argv);
