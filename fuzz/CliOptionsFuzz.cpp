// Any command line (arguments separated by NUL bytes) through the option scan and the value
// readers of quorvane-cli. Only the reading is exercised: no job is started.
#include "cli/CliArguments.h"
#include "cli/CliValues.h"
#include "cli/SimulationOptions.h"
#include "jobs/CWorkData.h"
#include "simulation/InputClamp.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every option any command knows, flags and valued ones.
const std::vector<CliOption> kOptions = {
    {"--win-rate"},
    {"--first-to"},
    {"--matches"},
    {"--sets"},
    {"--fixed-total"},
    {"--handicap"},
    {"--handicap-games"},
    {"--threads"},
    {"--result-file"},
    {"--detail-file"},
    {"--output-folder"},
    {"--seed"},
    {"--per-week"},
    {"--weeks"},
    {"--worlds"},
    {"--name"},
    {"--from"},
    {"--to"},
    {"--step"},
    {"--first-to-list"},
    {"--min-games"},
    {"--upper"},
    {"--lower"},
    {"--help", false},
    {"--beside", false},
    {"--subfolders", false},
    {"--overwrite", false},
};

std::vector<std::string> SplitAtNul(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream problems;
    std::ostringstream notes;
    CCliArguments arguments;
    if (!arguments.Parse(SplitAtNul(data, size), kOptions, problems)) {
        if (problems.str().empty()) {
            std::abort(); // a refused command line is always explained
        }
        return 0;
    }
    CCliValueReader reader(arguments, problems, notes);
    JobSnapshot snapshot = SimulationPageDefaults();
    CWorkData job;
    if (ReadSimulationOptions(reader, snapshot) && ReadSeedOption(reader, job)) {
        const bool inRange = snapshot.sets >= 1 && snapshot.sets <= kMaxFieldValue &&
                             snapshot.matchesPerSet >= 1 && snapshot.firstTo >= 1 &&
                             snapshot.winRate >= 0 && snapshot.winRate <= 100;
        if (!inRange) {
            std::abort(); // what a job gets is always within the page's bounds
        }
    } else if (problems.str().empty()) {
        std::abort(); // a refused value is always explained
    }
    int weeks = 0;
    std::u16string text;
    std::string day;
    int handicap = 0;
    reader.Int("--weeks", 1, kMaxFieldValue, weeks);
    reader.Text("--name", text);
    reader.FirstToList("--first-to-list", text);
    reader.Pattern("--upper", text);
    reader.Day("--from", day);
    reader.Choice("--handicap", {"none", "give", "receive"}, handicap);
    return 0;
}
