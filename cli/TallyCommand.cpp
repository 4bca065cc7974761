/*
 * Runs the replay tally from a terminal. The options are read into a JobSnapshot, and the workers
 * get pointers to a message sink and to a TallyRecord. RunFormattedJob then drives the job, sends
 * the log to the right stream and calls back for the JSON document once the job has ended. The
 * sink, the record and the job are locals of RunTallyCommand, so they live until that call
 * returns.
 */
#include "cli/TallyCommand.h"

#include "cli/CliJobRun.h"
#include "cli/CliValues.h"
#include "cli/CommandOptions.h"
#include "cli/CurrentFolder.h"
#include "cli/FormattedJobRun.h"
#include "cli/TerminalText.h"
#include "jobs/CWorkData.h"
#include "platform/FileNames.h"
#include "replay/CModalMessage.h"
#include "replay/ListedFolder.h"
#include "simulation/InputClamp.h"
#include "tally/TallyRecord.h"
#include "tally/TallyThreadProc.h"

namespace {

const std::vector<CliOption> kTallyOptions = {
    {"--subfolders", false}, {"--output-folder"}, {"--beside", false}, {"--name"},
    {"--overwrite", false},  {"--min-games"},     {"--upper"},         {"--lower"},
    kFormatOption,           {"--help", false},
};

// The index of a word is the field number stored in the snapshot, and FilterJson turns the number
// back into the word. Reordering the words would change which names a filter looks at.
const std::vector<std::string> kFieldWords = {"1p", "2p", "either"};

void WriteUsage(std::ostream& out) {
    out << "usage: quorvane-cli tally FOLDER [options]\n"
           "  FOLDER                  folder searched for replay files (.prd)\n"
           "  --subfolders            search its subfolders too; rows sorted by date (off)\n"
           "  --output-folder DIR     folder of the sheet (the current folder)\n"
           "  --beside                put the sheet into FOLDER instead\n"
           "  --name NAME             sheet name without .csv (Marel)\n"
           "  --overwrite             replace a sheet of the same name (off: NAME(1).csv, ...)\n"
           "  --min-games G           games a match needs to count, 1..999999999 (5)\n"
           "  --upper 1p|2p|either:PATTERN   upper player-name filter (off)\n"
           "  --lower 1p|2p|either:PATTERN   lower player-name filter (off)\n"
           "                          PATTERN is a regular expression of at most 4096\n"
           "                          characters matched against the whole name,\n"
           "                          e.g. 1p:SOLBA|VENTE\n";
    WriteFormatHelp(out);
    out << "  --help                  show this text\n"
           "Ctrl+C aborts the run; a second Ctrl+C ends at once.\n"
           "A tally fails (status 3) when the folder holds no replay, no replay passes the\n"
           "conditions or can be read, a pattern does not compile, or the sheet is not saved.\n";
    WriteExitStatusHelp(out);
}

// The message box of the window, as a message on the error stream.
class CStreamMessage : public CModalMessage {
public:
    // Keeps a reference, so the stream must outlive this object.
    explicit CStreamMessage(std::ostream& err) : err(err) {}
    // The flush makes the message appear as soon as it is shown, while the job may still be
    // running.
    void Show(const char16_t* text) override { err << TerminalLines(text) << "\n" << std::flush; }

private:
    std::ostream& err;
};

// No output folder means the current folder.
std::u16string FolderOrCurrent(const std::string& folder) {
    // The empty case must be caught here, because FromCurrentFolder returns "" unchanged. An
    // option given with an empty value ends up here as well.
    return folder.empty() ? CurrentFolder() : FromCurrentFolder(FileNameToText(folder));
}

// --upper / --lower FIELD:PATTERN switches that filter on.
bool ReadFilter(CCliValueReader& reader, const std::string& name, int& enabled, int& field,
                std::u16string& pattern) {
    // An absent option is no error: enabled, field and pattern keep the values they had.
    auto text = reader.arguments.Value(name);
    if (!text) {
        return true;
    }
    // Only the first colon separates, so a pattern may contain more of them: "either:a:b" gives
    // field 2 and the pattern "a:b". Without a colon the loop does not run and the message below
    // is written.
    const size_t colon = text->find(':');
    for (size_t i = 0; colon != std::string::npos && i < kFieldWords.size(); ++i) {
        // Compares the whole part before the colon: "1p:SOLBA" matches "1p" at index 0, while
        // "1:SOLBA" matches no word.
        if (text->compare(0, colon, kFieldWords[i]) == 0) {
            // The filter is switched on before its pattern has been checked. That does no harm,
            // because a false result makes the command refuse and the snapshot is never run.
            enabled = 1;
            field = static_cast<int>(i);
            return reader.PatternText(name, text->substr(colon + 1), pattern);
        }
    }
    // The value is quoted through ShownArgument because it comes straight from the command line
    // and may hold invalid bytes or control characters.
    reader.problems << "option " << name
                    << " needs 1p:PATTERN, 2p:PATTERN or either:PATTERN, not \""
                    << ShownArgument(*text) << "\"\n";
    return false;
}

bool ReadOutputOptions(CCliValueReader& reader, JobSnapshot& s) {
    const CCliArguments& arguments = reader.arguments;
    // Both options name the place of the sheet, so giving the two is refused; neither silently
    // wins.
    if (arguments.Has("--beside") && arguments.Has("--output-folder")) {
        reader.problems << "options --beside and --output-folder exclude each other\n";
        return false;
    }
    s.outputBesideReplays = arguments.Has("--beside") ? 1 : 0;
    // This is filled in with --beside too and then holds the current folder. Whoever shows or uses
    // it has to look at outputBesideReplays first, as TallyInputsJson does.
    s.tallyOutputFolder = FolderOrCurrent(arguments.Value("--output-folder").value_or(""));
    s.overwrite = arguments.Has("--overwrite") ? 1 : 0;
    return reader.Text("--name", s.tallyOutputName);
}

bool ReadTallyOptions(CCliValueReader& reader, JobSnapshot& s) {
    const std::vector<std::string>& free = reader.arguments.Free();
    if (free.empty()) {
        reader.problems << "the folder to tally is missing\n";
        return false;
    }
    // An empty word, as a script may pass for an unset variable, means the current folder and is
    // not handed to ListedFolderPath.
    s.tallyFolder = free[0].empty() ? CurrentFolder() : ListedFolderPath(FileNameToText(free[0]));
    s.includeSubfolders = reader.arguments.Has("--subfolders") ? 1 : 0;
    // The chain ends at the first refusal, so one bad option is reported at a time.
    return ReadOutputOptions(reader, s) &&
           reader.Int("--min-games", 1, kMaxFieldValue, s.minGames) &&
           ReadFilter(reader, "--upper", s.upperFilterEnabled, s.upperFilterField,
                      s.upperPattern) &&
           ReadFilter(reader, "--lower", s.lowerFilterEnabled, s.lowerFilterField, s.lowerPattern);
}

JsonDocument FilterJson(int enabled, int field, const std::u16string& pattern) {
    // A filter that is off gives null before field is looked at, so the index below is used only
    // after ReadFilter has set it.
    if (!enabled) {
        return nullptr;
    }
    return JsonDocument{{"field", kFieldWords[static_cast<size_t>(field)]},
                        {"pattern", JsonText(pattern)}};
}

JsonDocument TallyInputsJson(const JobSnapshot& s) {
    return JsonDocument{
        {"folder", JsonText(s.tallyFolder)},
        {"subfolders", s.includeSubfolders != 0},
        {"output_folder", JsonText(s.outputBesideReplays ? s.tallyFolder : s.tallyOutputFolder)},
        {"beside", s.outputBesideReplays != 0},
        {"name", JsonText(s.tallyOutputName)},
        {"overwrite", s.overwrite != 0},
        {"min_games", s.minGames},
        {"upper", FilterJson(s.upperFilterEnabled, s.upperFilterField, s.upperPattern)},
        {"lower", FilterJson(s.lowerFilterEnabled, s.lowerFilterField, s.lowerPattern)},
    };
}

// The counts are those of the record when the job ended, so an aborted run shows how far it came.
// An empty sheet path becomes null.
JsonDocument TallyReportJson(const TallyRecord& record) {
    const CTallyCount& counts = record.counts;
    return JsonDocument{
        {"files_found", record.filesFound},
        {"rows", counts.accepted},
        {"too_few_games", counts.tooShort},
        {"skipped_by_upper", counts.skippedUpper},
        {"skipped_by_lower", counts.skippedLower},
        {"unreadable", counts.unreadable},
        {"sheet", record.sheetPath.empty() ? JsonDocument(nullptr) : JsonText(record.sheetPath)},
    };
}

} // namespace

int RunTallyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CCommandLine line("tally", args, kTallyOptions, WriteUsage, out, err);
    if (const int exit = line.Read(1); exit != kRunCommand) {
        return exit;
    }
    // Options that are not given leave the defaults of this snapshot in place.
    JobSnapshot snapshot;
    CCliValueReader& reader = line.Values();
    OutputFormat format = OutputFormat::Text;
    // The format is read last, yet a refusal of an earlier option can still come as JSON, since
    // Refuse looks at the command line itself and not at this variable.
    if (!ReadTallyOptions(reader, snapshot) || !ReadOutputFormat(reader, format)) {
        return line.Refuse();
    }
    CStreamMessage messages(err);
    TallyRecord record;
    CWorkData job;
    // Captures by reference and must run only after the job has ended: failures and record have
    // their final content then. The inputs come from job.values, the values held by the job, and
    // not from the snapshot read above.
    const JsonBuilder document = [&](int status) {
        JsonDocument doc = JsonHead("tally", status, job.failures);
        doc["inputs"] = TallyInputsJson(job.values);
        doc["report"] = TallyReportJson(record);
        return doc;
    };
    // A sheet saved before an abort came is the tally's whole result, not an aborted one.
    const RanToEnd ranToEnd = [&record] { return record.ranToEnd; };
    return RunFormattedJob(job, snapshot, TallyJobWorkers(&messages, &record), format, out, err,
                           document, ranToEnd);
}
