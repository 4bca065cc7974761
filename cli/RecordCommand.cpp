/*
 * Runs the head-to-head record from a terminal. The options fill a JobSnapshot and a
 * RecordRequest, the job fills a RecordOutcome, and that outcome is then printed as a table or as
 * a JSON document. Options are read before the job object is made, so a refused command line
 * starts no run. The outcome and the kept messages are read only after RunJobToEnd has returned.
 */
#include "cli/RecordCommand.h"

#include "cli/CliJobRun.h"
#include "cli/CliValues.h"
#include "cli/CommandOptions.h"
#include "cli/RecordJson.h"
#include "cli/RecordReport.h"
#include "cli/TerminalText.h"
#include "jobs/CWorkData.h"
#include "platform/AppFolder.h"
#include "platform/FileNames.h"
#include "record/RecordJob.h"
#include "record/ReplayIndex.h"
#include "replay/CModalMessage.h"
#include "replay/ListedFolder.h"
#include "simulation/InputClamp.h"

namespace {

// An entry with false is a switch; the others are followed by a value.
const std::vector<CliOption> kRecordOptions = {
    {"--me"},       {"--subfolders", false}, {"--from"},   {"--to"},          {"--min-games"},
    {"--opponent"}, {"--first-to"},          {"--format"}, {"--help", false},
};

// The position of a word here is its RecordFormat number: "json" is at index 2, as kJson. Both
// lists have to change together.
const std::vector<std::string> kFormats = {"text", "tsv", "json"};
enum RecordFormat { kText = 0, kTsv = 1, kJson = 2 };

void WriteUsage(std::ostream& out) {
    out << "usage: quorvane-cli record FOLDER --me PATTERN [options]\n"
           "  FOLDER                  folder searched for replay files (.prd)\n"
           "  --me PATTERN            my own name(s), a regular expression (at most 4096\n"
           "                          characters) matched against the whole name; a replay\n"
           "                          counts when exactly one side matches\n"
           "  --subfolders            search its subfolders too (off)\n"
           "  --from YYYY-MM-DD       first day counted, a day of the calendar (open)\n"
           "  --to YYYY-MM-DD         last day counted, not before --from (open)\n"
           "  --min-games G           games a match needs to count, 1..999999999 (5)\n"
           "  --opponent PATTERN      only opponents whose whole name matches, at most 4096\n"
           "                          characters (all)\n"
           "  --first-to N            chance to win a first-to-N match at my rate,\n"
           "                          1..2147483647 (10)\n"
           "  --format text|tsv|json  the table as Japanese text, tab-separated cells or JSON;\n"
           "                          with tsv and json the job's log goes to stderr; json\n"
           "                          is written for a failed run too (text)\n"
           "  --help                  show this text\n"
           "Replay heads are kept in replay-index.sqlite in the program folder, so a second run\n"
           "reads only new or changed replays.\n"
           "Ctrl+C aborts the run; a second Ctrl+C ends at once.\n";
    WriteExitStatusHelp(out);
}

// The message box of the window, kept until the job has ended and then printed.
class CKeptMessages : public CModalMessage {
public:
    void Show(const char16_t* text) override { kept += TerminalLines(text) + "\n"; }

    std::string kept;
};

// Stops at the first problem. Pattern has to accept an absent option because --opponent may be
// left out, so the required --me gets its own check before it.
bool ReadFilter(CCliValueReader& reader, RecordFilter& filter) {
    if (!reader.arguments.Has("--me")) {
        reader.problems << "option --me is missing: the pattern of your own name(s)\n";
        return false;
    }
    if (!reader.Pattern("--me", filter.me) || !reader.Pattern("--opponent", filter.opponent) ||
        !reader.Day("--from", filter.from) || !reader.Day("--to", filter.to) ||
        !reader.Int("--min-games", 1, kMaxFieldValue, filter.minGames)) {
        return false;
    }
    // The days are compared as text. In the YYYY-MM-DD form this is calendar order, since the
    // larger unit comes first and month 02 sorts after month 01 whatever the day. An open end is
    // empty and skips the check; equal days pass and select that single day.
    if (!filter.from.empty() && !filter.to.empty() && filter.from > filter.to) {
        reader.problems << "option --from " << filter.from << " is after --to " << filter.to
                        << "\n";
        return false;
    }
    return true;
}

// Read(1) has already refused a second free word, so only a missing folder is left to check here.
bool ReadRecordOptions(CCliValueReader& reader, JobSnapshot& values, RecordRequest& request,
                       int& format) {
    const std::vector<std::string>& free = reader.arguments.Free();
    if (free.empty()) {
        reader.problems << "the folder of the replays is missing\n";
        return false;
    }
    // A folder's name is bytes, whatever their encoding: taken as text it could name another.
    values.tallyFolder = ListedFolderPath(FileNameToText(free[0]));
    values.includeSubfolders = reader.arguments.Has("--subfolders") ? 1 : 0;
    request.indexPath = GetProgramFolder() + kReplayIndexFileName;
    // Evaluation ends at the first reader that refuses, so later options are then neither read nor
    // reported.
    return ReadFilter(reader, request.filter) && reader.FirstTo("--first-to", values.firstTo) &&
           reader.Choice("--format", kFormats, format);
}

// The table of a finished run, as text or tab-separated cells.
void WriteTable(int format, const JobSnapshot& values, const RecordOutcome& outcome,
                std::ostream& out) {
    // Only text and tsv get here, as the JSON case is handled by the caller; the else branch is
    // therefore plain text.
    if (format == kTsv) {
        WriteRecordTsv(outcome.table, values.firstTo, out);
    } else {
        WriteRecordText(outcome.table, values.firstTo, out);
    }
}

} // namespace

int RunRecordCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CCommandLine line("record", args, kRecordOptions, WriteUsage, out, err);
    // Any answer but kRunCommand is already an exit status, also after --help, and everything has
    // been written by then.
    if (const int exit = line.Read(1); exit != kRunCommand) {
        return exit;
    }
    JobSnapshot values;
    RecordRequest request;
    int format = kText;
    if (!ReadRecordOptions(line.Values(), values, request, format)) {
        return line.Refuse();
    }
    CKeptMessages messages;
    RecordOutcome outcome;
    CWorkData job;
    // With tsv and json the log moves to err, so that out carries nothing but the cells or the
    // document and can be piped to another program.
    int status = RunJobToEnd(job, values, RecordJobWorkers(request, outcome, &messages),
                             format == kText ? out : err, err);
    err << messages.kept;
    // A job may run to its end and still give no table. Only a finished status is turned into a
    // failure, so an aborted run keeps its own status.
    if (status == kExitFinished && (outcome.failed || !outcome.tableReady)) {
        status = kExitFailed;
    }
    // The document is written whatever the status is, while a table needs a finished run. The
    // status must be settled above first, because it goes into the document.
    if (format == kJson) {
        WriteJson(out, RecordJson(status, job.failures, values, request, outcome));
    } else if (status == kExitFinished) {
        WriteTable(format, values, outcome, out);
    }
    return status;
}
