#include "cli/RecordCommand.h"

#include "cli/CliJobRun.h"
#include "cli/CliValues.h"
#include "cli/CommandOptions.h"
#include "cli/CurrentFolder.h"
#include "cli/RecordJson.h"
#include "cli/RecordReport.h"
#include "jobs/CWorkData.h"
#include "platform/AppFolder.h"
#include "platform/Utf8.h"
#include "record/RecordDays.h"
#include "record/RecordJob.h"
#include "record/ReplayIndex.h"
#include "simulation/InputClamp.h"
#include "tally/CModalMessage.h"

namespace {

const std::vector<CliOption> kRecordOptions = {
    {"--me"},       {"--subfolders", false}, {"--from"},   {"--to"},          {"--min-games"},
    {"--opponent"}, {"--first-to"},          {"--format"}, {"--help", false},
};

const std::vector<std::string> kFormats = {"text", "tsv", "json"};
enum RecordFormat { kText = 0, kTsv = 1, kJson = 2 };

void WriteUsage(std::ostream& out) {
    out << "usage: quorvane-cli record FOLDER --me PATTERN [options]\n"
           "  FOLDER                  folder searched for replay files (.prd)\n"
           "  --me PATTERN            my own name(s), a regular expression matched against the\n"
           "                          whole name; a replay counts when exactly one side matches\n"
           "  --subfolders            search its subfolders too (off)\n"
           "  --from YYYY-MM-DD       first day counted (open)\n"
           "  --to YYYY-MM-DD         last day counted (open)\n"
           "  --min-games G           games a match needs to count, 1..999999999 (5)\n"
           "  --opponent PATTERN      only opponents whose whole name matches (all)\n"
           "  --first-to N            chance to win a first-to-N match at my rate (10)\n"
           "  --format text|tsv|json  the table as Japanese text, tab-separated cells or JSON;\n"
           "                          with tsv and json the job's log goes to stderr (text)\n"
           "  --help                  show this text\n"
           "Replay heads are kept in replay-index.sqlite in the program folder, so a second run\n"
           "reads only new or changed replays.\n"
           "Ctrl+C aborts the run; a second Ctrl+C ends at once.\n"
           "Exit status: 0 finished, 1 aborted, 2 bad command line, 3 failed.\n";
}

// The message box of the window, kept until the job has ended and then printed.
class CKeptMessages : public CModalMessage {
public:
    void Show(const char16_t* text) override {
        std::u16string lines(text);
        for (size_t at = lines.find(u"\r\n"); at != std::u16string::npos;
             at = lines.find(u"\r\n", at)) {
            lines.erase(at, 1);
        }
        kept += Utf16ToUtf8(lines) + "\n";
    }

    std::string kept;
};

bool ReadDay(CCliValueReader& reader, const std::string& name, std::string& day) {
    day = reader.arguments.Value(name).value_or("");
    if (day.empty() || IsDayText(day)) {
        return true;
    }
    reader.err << "option " << name << " needs a day as YYYY-MM-DD, not \"" << day << "\"\n";
    return false;
}

bool ReadFilter(CCliValueReader& reader, RecordFilter& filter) {
    if (!reader.arguments.Has("--me")) {
        reader.err << "option --me is missing: the pattern of your own name(s)\n";
        return false;
    }
    if (!reader.Text("--me", filter.me) || !reader.Text("--opponent", filter.opponent) ||
        !ReadDay(reader, "--from", filter.from) || !ReadDay(reader, "--to", filter.to) ||
        !reader.Int("--min-games", 1, kMaxFieldValue, filter.minGames)) {
        return false;
    }
    if (!filter.from.empty() && !filter.to.empty() && filter.from > filter.to) {
        reader.err << "option --from " << filter.from << " is after --to " << filter.to << "\n";
        return false;
    }
    return true;
}

bool ReadRecordOptions(CCliValueReader& reader, JobSnapshot& values, RecordRequest& request,
                       int& format) {
    const std::vector<std::string>& free = reader.arguments.Free();
    if (free.empty()) {
        reader.err << "the folder of the replays is missing\n";
        return false;
    }
    const std::string folder = free[0];
    values.tallyFolder = FromCurrentFolder(Utf8ToUtf16(folder));
    values.includeSubfolders = reader.arguments.Has("--subfolders") ? 1 : 0;
    request.indexPath = GetProgramFolder() + kReplayIndexFileName;
    return ReadFilter(reader, request.filter) && reader.FirstTo("--first-to", values.firstTo) &&
           reader.Choice("--format", kFormats, format);
}

void WriteTable(int format, const JobSnapshot& values, const RecordRequest& request,
                const RecordOutcome& outcome, std::ostream& out) {
    if (format == kJson) {
        WriteRecordJson(values, request, outcome, out);
    } else if (format == kTsv) {
        WriteRecordTsv(outcome.table, values.firstTo, out);
    } else {
        WriteRecordText(outcome.table, values.firstTo, out);
    }
}

} // namespace

int RunRecordCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CCliArguments arguments;
    if (const int exit =
            ReadCommandOptions(args, kRecordOptions, WriteUsage, out, err, arguments, 1);
        exit != kRunCommand) {
        return exit;
    }
    JobSnapshot values;
    RecordRequest request;
    int format = kText;
    CCliValueReader reader(arguments, err);
    if (!ReadRecordOptions(reader, values, request, format)) {
        return RefuseCommandLine(WriteUsage, err);
    }
    CKeptMessages messages;
    RecordOutcome outcome;
    CWorkData job;
    const int status = RunJobToEnd(job, values, RecordJobWorkers(request, outcome, &messages),
                                   format == kText ? out : err, err);
    err << messages.kept;
    if (status != kExitFinished) {
        return status;
    }
    if (outcome.failed || !outcome.tableReady) {
        return kExitFailed;
    }
    WriteTable(format, values, request, outcome, out);
    return kExitFinished;
}
