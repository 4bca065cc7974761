/*
 * Runs a set simulation for each point of a range of win rates and a list of first-to values, and
 * reports the points together. The options of a plain set simulation are read first and the range
 * and list after them, into the same snapshot. SweepWorkers gets the results object, whose lastRun
 * record collects one entry per point for the JSON builder. As with a single simulation, the
 * result objects must outlive the job record.
 */
#include "cli/SweepCommand.h"

#include "cli/CliJobRun.h"
#include "cli/CommandOptions.h"
#include "cli/FormattedJobRun.h"
#include "cli/SimulationJson.h"
#include "cli/SimulationOptions.h"
#include "jobs/CWorkData.h"
#include "jobs/StartJob.h"
#include "simulation/LastRunResults.h"
#include "simulation/SetSimResults.h"
#include "simulation/SweepWorkers.h"

namespace {

const std::vector<CliOption> kSweepOptions = {
    {"--from"},        {"--to"},          {"--step"},           {"--first-to-list"},
    {"--win-rate"},    {"--first-to"},    {"--matches"},        {"--sets"},
    {"--fixed-total"}, {"--handicap"},    {"--handicap-games"}, {"--threads"},
    {"--result-file"}, {"--detail-file"}, {"--output-folder"},  {"--seed"},
    kFormatOption,     {"--help", false},
};

void WriteUsage(std::ostream& out, int defaultThreads) {
    out << "usage: quorvane-cli sweep [options]\n"
           "  --from A                first win rate in whole percent, 0..99 (40)\n"
           "  --to B                  last win rate in whole percent, 1..100, not below A (49)\n"
           "  --step C                percent between two rates, 1..99 (1)\n"
           "  --first-to-list LIST    first-to values 1..2147483647, separated by commas\n"
           "                          (5,10,15,20,30,50,100,500)\n"
           "  --matches M             matches per set, 1..999999999 (200)\n"
           "  --sets S                sets per point, 1..999999999 (1000)\n"
           "  --fixed-total MILLIONS  derive each point's sets from a total of MILLIONS million\n"
           "                          games (first-to x matches x sets), 1..999999999 (off)\n"
           "  --handicap none|give|receive   handicap mode (none)\n"
           "  --handicap-games H      handicap in games, 0..999999999 (2)\n"
           "  --threads T             worker threads of each point, 1..999999999 ("
        << defaultThreads << "); at most " << kMaxWorkerThreads
        << " run\n"
           "  --result-file NAME      append each point's report to NAME.txt (off)\n"
           "  --detail-file NAME      write each point's matches and report to NAME.txt (off)\n"
           "  --output-folder DIR     folder of both files (the program's folder)\n"
           "  --seed X                start each point's main worker from X, 0..4294967295\n"
           "                          (default: from the clock)\n"
           "  --win-rate, --first-to  accepted as for simulate; each point sets its own\n";
    WriteFormatHelp(out);
    out << "  --help                  show this text\n"
           "Ctrl+C aborts the running point and ends the sweep after it; a second Ctrl+C ends\n"
           "at once.\n";
    WriteExitStatusHelp(out);
}

// Starts from the inputs of a plain simulation and removes the two that each point sets for
// itself. Left in, they would name a win rate and a first-to that the sweep does not use; the real
// ones stand in each point's report.
JsonDocument SweepInputsJson(const JobSnapshot& s, const CWorkData& job) {
    JsonDocument inputs = SetInputsJson(s, job);
    inputs.erase("win_rate");
    inputs.erase("first_to");
    inputs["from"] = s.sweepFrom;
    inputs["to"] = s.sweepTo;
    inputs["step"] = s.sweepStep;
    inputs["first_to_list"] = JsonText(s.firstToList);
    return inputs;
}

bool ReadSweepOptions(CCliValueReader& reader, JobSnapshot& s) {
    // The shared options come first and are fully checked, so a bad --win-rate or --first-to
    // refuses the sweep even though the points set their own.
    if (!ReadSimulationOptions(reader, s) || !reader.Int("--from", 0, 99, s.sweepFrom) ||
        !reader.Int("--to", 1, 100, s.sweepTo) || !reader.Int("--step", 1, 99, s.sweepStep) ||
        !reader.FirstToList("--first-to-list", s.firstToList)) {
        return false;
    }
    // A descending range would sweep no rate at all.
    if (s.sweepFrom > s.sweepTo) {
        reader.problems << "option --from " << s.sweepFrom << " is above --to " << s.sweepTo
                        << "\n";
        return false;
    }
    return true;
}

} // namespace

int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    JobSnapshot snapshot = SimulationPageDefaults();
    // Holds a copy of the default count, so the help text does not change when --threads later
    // overwrites the snapshot.
    const UsageWriter usage = [threads = snapshot.threads](std::ostream& to) {
        WriteUsage(to, threads);
    };
    CCommandLine line("sweep", args, kSweepOptions, usage, out, err);
    if (const int exit = line.Read(); exit != kRunCommand) {
        return exit;
    }
    // The results outlive the job record, whose end waits for the workers that merge into them.
    SetSimResults results;
    // Declared before job so that it is destroyed after it, since results.lastRun points here.
    LastRunResults record;
    CWorkData job;
    results.lastRun = &record;
    CCliValueReader& reader = line.Values();
    OutputFormat format = OutputFormat::Text;
    if (!ReadSweepOptions(reader, snapshot) || !ReadSeedOption(reader, job) ||
        !ReadOutputFormat(reader, format)) {
        return line.Refuse();
    }
    line.PassNotes();
    // The job record's values change from point to point; the inputs are those given.
    const JsonBuilder document = [&, given = snapshot](int status) {
        JsonDocument doc = JsonHead("sweep", status, job.failures);
        doc["engine"] = RunningEngineName();
        doc["seed"] = FixedSeedJson(job);
        doc["inputs"] = SweepInputsJson(given, job);
        JsonDocument points = JsonDocument::array();
        // Takes the points in the order they were recorded. With none recorded, "points" is an
        // empty array and not null.
        for (const SetRunCounts& point : record.sweepPoints) {
            points.push_back(SetReportJson(point));
        }
        doc["points"] = points;
        return doc;
    };
    return RunFormattedJob(job, snapshot, SweepWorkers(results), format, out, err, document);
}
