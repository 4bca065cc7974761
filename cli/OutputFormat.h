#pragma once
// --format text|json, the option every reporting command takes.
#include "cli/CliArguments.h"

#include <ostream>

class CCliValueReader;

enum class OutputFormat { Text, Json };

inline const CliOption kFormatOption{"--format"};

// Reads --format (text when absent); false with a message on any other value.
bool ReadOutputFormat(CCliValueReader& reader, OutputFormat& format);
// The option's lines of a command's help.
void WriteFormatHelp(std::ostream& out);
