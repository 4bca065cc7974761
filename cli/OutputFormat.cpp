/*
 * Maps the --format word to OutputFormat and writes the help text that goes with it.
 */
#include "cli/OutputFormat.h"

#include "cli/CliValues.h"

bool ReadOutputFormat(CCliValueReader& reader, OutputFormat& format) {
    int choice = 0;
    if (!reader.Choice("--format", {"text", "json"}, choice)) {
        return false;
    }
    // Choice gives the word's position in the list, so json must stay second; format is left alone
    // on refusal.
    format = choice == 1 ? OutputFormat::Json : OutputFormat::Text;
    return true;
}

void WriteFormatHelp(std::ostream& out) {
    out << "  --format text|json      text: the log as the window shows it (default); json: one\n"
           "                          JSON document with the report's numbers on standard\n"
           "                          output, the log on standard error; a refused command\n"
           "                          line and a failed run write one too\n";
}
