/*
 * Runs the challenger simulation from command-line arguments. The page defaults fill a snapshot,
 * the options given overwrite parts of it, and the job then runs on that snapshot with workers
 * that merge into shared results. Help or a bad command line returns before anything starts. The
 * JSON document is built by a callback that reads the job and the last-run record, so both must
 * stay alive until RunFormattedJob returns.
 */
#include "cli/ChallengeCommand.h"

#include "cli/CliJobRun.h"
#include "cli/CommandOptions.h"
#include "cli/CurrentFolder.h"
#include "cli/FormattedJobRun.h"
#include "cli/SimulationJson.h"
#include "cli/SimulationOptions.h"
#include "jobs/CWorkData.h"
#include "jobs/StartJob.h"
#include "simulation/ChallengeWorkers.h"
#include "simulation/ChallengerResults.h"
#include "simulation/InputClamp.h"
#include "simulation/LastRunResults.h"

namespace {

// The parser knows just the options listed here, so one that is read or described in the help must
// be listed as well. The false after "--help" makes it a flag without a value.
const std::vector<CliOption> kChallengeOptions = {
    {"--win-rate"},      {"--first-to"}, {"--per-week"}, {"--weeks"},
    {"--worlds"},        {"--name"},     {"--threads"},  {"--result-file"},
    {"--output-folder"}, {"--seed"},     kFormatOption,  {"--help", false},
};

// The default thread count is passed in because it comes from the snapshot's defaults, unlike the
// fixed numbers in the text.
void WriteUsage(std::ostream& out, int defaultThreads) {
    out << "usage: quorvane-cli challenge [options]\n"
           "  --win-rate P            win rate of one game in percent, 0..100 (33)\n"
           "  --first-to N            games needed to win a challenge, 1..2147483647 (10)\n"
           "  --per-week K            challenges a week, 1..999999999 (7)\n"
           "  --weeks W               weeks before giving up, 1..999999999 (52)\n"
           "  --worlds P              parallel worlds, 1..999999999 (100000)\n"
           "  --name NAME             the challenger's name in the report (ケルナ)\n"
           "  --threads T             worker threads, 1..999999999 ("
        << defaultThreads << "); at most " << kMaxWorkerThreads
        << " run\n"
           "  --result-file NAME      append the report to NAME.txt (off; page name: result)\n"
           "  --output-folder DIR     folder of the result file (the program's folder)\n"
           "  --seed X                start the main worker's generator from X, 0..4294967295\n"
           "                          (default: from the clock)\n";
    WriteFormatHelp(out);
    out << "  --help                  show this text\n"
           "Ctrl+C aborts the run (a report of the worlds so far when the main worker is already\n"
           "waiting for the others); a second Ctrl+C ends at once.\n";
    WriteExitStatusHelp(out);
}

bool ReadChallengeOptions(CCliValueReader& reader, JobSnapshot& s) {
    // The && chain stops at the first refused value, so one problem is reported at a time. Fields
    // read before it are already changed, which is why the caller must not run the snapshot after
    // false.
    const bool ok = reader.WinRate("--win-rate", s.winRate) &&
                    reader.FirstTo("--first-to", s.firstTo) &&
                    reader.Int("--per-week", 1, kMaxFieldValue, s.challengesPerWeek) &&
                    reader.Int("--weeks", 1, kMaxFieldValue, s.weeks) &&
                    reader.Int("--worlds", 1, kMaxFieldValue, s.parallelWorlds) &&
                    reader.Text("--name", s.challengerName) && ReadThreadsOption(reader, s) &&
                    reader.Text("--result-file", s.resultFileName) &&
                    reader.Text("--output-folder", s.outputFolder);
    if (!ok) {
        return false;
    }
    // Giving the option is what turns the file on; its value just sets the name.
    s.writeResultFile = reader.arguments.Has("--result-file") ? 1 : 0;
    // Applied whether or not the option was given, so the default folder passes through it too.
    s.outputFolder = FromCurrentFolder(s.outputFolder);
    return true;
}

} // namespace

int RunChallengeCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    JobSnapshot snapshot = SimulationPageDefaults();
    // Copies the thread count now, so the help keeps showing the default even after --threads has
    // changed the snapshot.
    const UsageWriter usage = [threads = snapshot.threads](std::ostream& to) {
        WriteUsage(to, threads);
    };
    CCommandLine line("challenge", args, kChallengeOptions, usage, out, err);
    // Any status other than kRunCommand is final, and the command ends with it.
    if (const int exit = line.Read(); exit != kRunCommand) {
        return exit;
    }
    // The results outlive the job record, whose end waits for the workers that merge into them.
    ChallengerResults results;
    LastRunResults record;
    CWorkData job;
    // Must be linked before the run, since the report in the document below is taken from this
    // record.
    results.lastRun = &record;
    CCliValueReader& reader = line.Values();
    OutputFormat format = OutputFormat::Text;
    if (!ReadChallengeOptions(reader, snapshot) || !ReadSeedOption(reader, job) ||
        !ReadOutputFormat(reader, format)) {
        return line.Refuse();
    }
    line.PassNotes();
    // Captures by reference and is evaluated when called, so it sees the failures, seed and report
    // as they stand at that moment.
    const JsonBuilder document = [&](int status) {
        JsonDocument doc = JsonHead("challenge", status, job.failures);
        doc["engine"] = RunningEngineName();
        doc["seed"] = FixedSeedJson(job);
        doc["inputs"] = ChallengeInputsJson(job.values, job);
        // Without a challenger run in the record, the report is a JSON null and the key is still
        // present.
        doc["report"] = record.challengerRun ? ChallengeReportJson(*record.challengerRun)
                                             : JsonDocument(nullptr);
        return doc;
    };
    return RunFormattedJob(job, snapshot, ChallengerWorkers(results), format, out, err, document);
}
