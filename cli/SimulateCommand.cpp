/*
 * Turns a command line into one set simulation and its report, as text or JSON. RunSimulateCommand
 * starts from a snapshot of defaults, lets the given options override them, and hands job record,
 * snapshot and workers to RunFormattedJob. The numbers come back through SetSimResults, whose
 * lastRun pointer leads to the record the JSON builder reads. All options must be read before the
 * run, and the result objects must be declared before the job.
 */
#include "cli/SimulateCommand.h"

#include "cli/CliJobRun.h"
#include "cli/CommandOptions.h"
#include "cli/FormattedJobRun.h"
#include "cli/SimulationJson.h"
#include "cli/SimulationOptions.h"
#include "jobs/CWorkData.h"
#include "jobs/StartJob.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetSimResults.h"
#include "simulation/SetWorkers.h"

namespace {

const std::vector<CliOption> kSimulateOptions = {
    {"--win-rate"},      {"--first-to"},       {"--matches"}, {"--sets"},        {"--fixed-total"},
    {"--handicap"},      {"--handicap-games"}, {"--threads"}, {"--result-file"}, {"--detail-file"},
    {"--output-folder"}, {"--seed"},           kFormatOption, {"--help", false},
};

void WriteUsage(std::ostream& out, int defaultThreads) {
    out << "usage: quorvane-cli simulate [options]\n"
           "  --win-rate P            win rate of one game in percent, 0..100 (33)\n"
           "  --first-to N            games needed to win a match, 1..2147483647 (10)\n"
           "  --matches M             matches per set, 1..999999999 (200)\n"
           "  --sets S                sets to play, 1..999999999 (1000)\n"
           "  --fixed-total MILLIONS  derive the sets from a total of MILLIONS million games\n"
           "                          (first-to x matches x sets), 1..999999999 (off)\n"
           "  --handicap none|give|receive   handicap mode (none)\n"
           "  --handicap-games H      handicap in games, 0..999999999 (2)\n"
           "  --threads T             worker threads, 1..999999999 ("
        << defaultThreads << "); at most " << kMaxWorkerThreads
        << " run\n"
           "  --result-file NAME      append the report to NAME.txt (off; page name: result)\n"
           "  --detail-file NAME      write every match and the report to NAME.txt (off)\n"
           "  --output-folder DIR     folder of both files (the program's folder)\n"
           "  --seed X                start the main worker's generator from X, 0..4294967295\n"
           "                          (default: from the clock)\n";
    WriteFormatHelp(out);
    out << "  --help                  show this text\n"
           "Ctrl+C aborts the run (a report of the sets so far when the main worker is already\n"
           "waiting for the others); a second Ctrl+C ends at once.\n";
    WriteExitStatusHelp(out);
}

} // namespace

int RunSimulateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    JobSnapshot snapshot = SimulationPageDefaults();
    // The thread count is copied before the options are read, so the usage text shows the default
    // and not a value given with --threads.
    const UsageWriter usage = [threads = snapshot.threads](std::ostream& to) {
        WriteUsage(to, threads);
    };
    CCommandLine line("simulate", args, kSimulateOptions, usage, out, err);
    // Any status but kRunCommand is already the exit status, so nothing below runs for it.
    if (const int exit = line.Read(); exit != kRunCommand) {
        return exit;
    }
    // The results outlive the job record, whose end waits for the workers that merge into them.
    SetSimResults results;
    // Declared before job as well, so it is destroyed after it and the pointer in results.lastRun
    // stays valid while job ends.
    LastRunResults record;
    CWorkData job;
    results.lastRun = &record;
    CCliValueReader& reader = line.Values();
    OutputFormat format = OutputFormat::Text;
    if (!ReadSimulationOptions(reader, snapshot) || !ReadSeedOption(reader, job) ||
        !ReadOutputFormat(reader, format)) {
        return line.Refuse();
    }
    line.PassNotes();
    // Captures by reference and reads when called, so the failures, the job's values and the
    // record show their state at that moment and not at this line.
    const JsonBuilder document = [&](int status) {
        JsonDocument doc = JsonHead("simulate", status, job.failures);
        doc["engine"] = RunningEngineName();
        doc["seed"] = FixedSeedJson(job);
        doc["inputs"] = SetInputsJson(job.values, job);
        // Without a recorded run the key stays in the document with null, so a reader of the JSON
        // still finds it.
        doc["report"] = record.setRun ? SetReportJson(*record.setRun) : JsonDocument(nullptr);
        return doc;
    };
    return RunFormattedJob(job, snapshot, SetSimulationWorkers(results), format, out, err,
                           document);
}
