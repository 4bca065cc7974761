#include "cli/SweepCommand.h"

#include "cli/CliJobRun.h"
#include "cli/CliValues.h"
#include "cli/CommandOptions.h"
#include "jobs/CWorkData.h"
#include "simulation/SetSimResults.h"
#include "simulation/SweepWorkers.h"

namespace {

const std::vector<CliOption> kSweepOptions = {
    {"--from"},        {"--to"},          {"--step"},           {"--first-to-list"},
    {"--win-rate"},    {"--first-to"},    {"--matches"},        {"--sets"},
    {"--fixed-total"}, {"--handicap"},    {"--handicap-games"}, {"--threads"},
    {"--result-file"}, {"--detail-file"}, {"--output-folder"},  {"--seed"},
    {"--help", false},
};

void WriteUsage(std::ostream& out, int defaultThreads) {
    out << "usage: quorvane-cli sweep [options]\n"
           "  --from A                first win rate in whole percent, 0..99 (40)\n"
           "  --to B                  last win rate in whole percent, 1..100 (49)\n"
           "  --step C                percent between two rates, 1..99 (1)\n"
           "  --first-to-list LIST    first-to values, separated by commas\n"
           "                          (5,10,15,20,30,50,100,500); other items are skipped\n"
           "  --matches M             matches per set, 1..999999999 (200)\n"
           "  --sets S                sets per point, 1..999999999 (1000)\n"
           "  --fixed-total MILLIONS  derive each point's sets from a total of MILLIONS million\n"
           "                          games (first-to x matches x sets), 1..999999999 (off)\n"
           "  --handicap none|give|receive   handicap mode (none)\n"
           "  --handicap-games H      handicap in games, 0..999999999 (2)\n"
           "  --threads T             worker threads of each point, 1..999999999 ("
        << defaultThreads
        << ")\n"
           "  --result-file NAME      append each point's report to NAME.txt (off)\n"
           "  --detail-file NAME      write each point's matches and report to NAME.txt (off)\n"
           "  --output-folder DIR     folder of both files (the program's folder)\n"
           "  --seed X                start each point's main worker from X, 0..4294967295\n"
           "                          (default: from the clock)\n"
           "  --win-rate, --first-to  accepted as for simulate; each point sets its own\n"
           "  --help                  show this text\n"
           "Ctrl+C aborts the running point and ends the sweep after it; a second Ctrl+C ends\n"
           "at once.\n"
           "Exit status: 0 finished, 1 aborted, 2 bad command line.\n";
}

bool ReadSweepOptions(CCliValueReader& reader, JobSnapshot& s) {
    return ReadSimulationOptions(reader, s) && reader.Int("--from", 0, 99, s.sweepFrom) &&
           reader.Int("--to", 1, 100, s.sweepTo) && reader.Int("--step", 1, 99, s.sweepStep) &&
           reader.Text("--first-to-list", s.firstToList);
}

} // namespace

int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    JobSnapshot snapshot = SimulationPageDefaults();
    const UsageWriter usage = [threads = snapshot.threads](std::ostream& to) {
        WriteUsage(to, threads);
    };
    CCliArguments arguments;
    if (const int exit = ReadCommandOptions(args, kSweepOptions, usage, out, err, arguments);
        exit != kRunCommand) {
        return exit;
    }
    // The results outlive the job record, whose end waits for the workers that merge into them.
    SetSimResults results;
    CWorkData job;
    CCliValueReader reader(arguments, err);
    if (!ReadSweepOptions(reader, snapshot) || !ReadSeedOption(reader, job)) {
        return RefuseCommandLine(usage, err);
    }
    return RunJobToEnd(job, snapshot, SweepWorkers(results), out);
}
