// Head-to-head throughput: a generated tree of replay files scanned into the replay index (first
// scan: every file read; rescan: the tree unchanged, only listed and compared), against the tally
// of the same tree, measured in one run, and the time of a table query over the whole index.
// Rescans and tallies alternate and the best pass of each counts, on one core, as in the tally's
// benchmark. With a folder argument the tree is generated there once and kept for later runs.
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "platform/Utf8.h"
#include "record/RecordJob.h"
#include "record/ReplayIndex.h"
#include "tally/TallyThreadProc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sched.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 50000;
constexpr int kFolders = 100;
constexpr int kReplayBytes = 4096;
constexpr int kPasses = 3;
constexpr int kQueries = 10;

// A replay of mine (on a random side) against one of 200 rivals, with a random day and score.
std::string MakeReplay(std::mt19937& random) {
    std::string bytes(kReplayBytes, '\0');
    bytes.replace(0, 2, "SP");
    const int limits[6] = {25, 12, 28, 24, 60, 60};
    for (int i = 0; i < 6; ++i) {
        bytes[8 + i] = static_cast<char>(random() % limits[i] + (i == 1 || i == 2 ? 1 : 0));
    }
    bytes[16] = static_cast<char>(random() % 11);
    bytes[18] = static_cast<char>(random() % 11);
    std::string me = "KELNA";
    std::string rival = "RIVAL" + std::to_string(random() % 200);
    if (random() % 2 == 0) {
        std::swap(me, rival);
    }
    bytes.replace(80, me.size(), me);
    bytes.replace(96, rival.size(), rival);
    return bytes;
}

void GenerateTree(const fs::path& root) {
    std::mt19937 random(20261215);
    for (int i = 0; i < kFiles; ++i) {
        const fs::path folder = root / ("week" + std::to_string(i % kFolders));
        fs::create_directories(folder);
        const std::string path = (folder / ("match" + std::to_string(i) + ".prd")).string();
        FILE* file = std::fopen(path.c_str(), "wb");
        const std::string bytes = MakeReplay(random);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

JobSnapshot TreeValues(const fs::path& root) {
    JobSnapshot values;
    values.tallyFolder = Utf8ToUtf16(root.string());
    values.tallyOutputFolder = Utf8ToUtf16((root / "out").string());
    values.includeSubfolders = 1;
    values.overwrite = 1;
    values.minGames = 1;
    return values;
}

RecordRequest Request(const fs::path& index) {
    RecordRequest request;
    request.indexPath = index.string();
    request.filter.me = u"KELNA";
    request.filter.minGames = 1;
    return request;
}

// Files per second of one job over the tree.
double JobRate(const JobSnapshot& values, const JobWorkers& workers, bool showLog) {
    CMemoryLogPane pane;
    CWorkData job;
    const auto start = std::chrono::steady_clock::now();
    StartJob(job, values, &pane, workers);
    job.workers.WaitForAll();
    const double seconds = Seconds(start);
    if (showLog) {
        std::printf("%s\n\n", Utf16ToUtf8(pane.GetAllText()).c_str());
    }
    return kFiles / seconds;
}

// The best of several table queries over the index, in milliseconds.
double QueryMilliseconds(const fs::path& root, const RecordRequest& request, int& opponents) {
    CReplayIndex index;
    std::u16string note;
    index.Open(request.indexPath, note);
    double best = 1e9;
    for (int i = 0; i < kQueries; ++i) {
        RecordTable table;
        const auto start = std::chrono::steady_clock::now();
        ComputeRecordTable(index.Database(), Utf8ToUtf16(root.string()), true, request.filter,
                           nullptr, table);
        best = std::min(best, Seconds(start) * 1000);
        opponents = static_cast<int>(table.opponents.size());
    }
    return best;
}

void StayOnThisCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

} // namespace

int main(int argc, char** argv) {
    StayOnThisCore();
    const bool keep = argc > 1;
    const fs::path work =
        keep ? fs::path(argv[1])
             : fs::temp_directory_path() / ("record-bench-" + std::to_string(getpid()));
    const fs::path root = work / "replays";
    fs::remove(work / "replay-index.sqlite");
    if (!fs::exists(root)) {
        std::printf("generating %d replay files in %d folders under %s\n", kFiles, kFolders,
                    root.c_str());
        GenerateTree(root);
        sync();
    }
    const JobSnapshot values = TreeValues(root);
    const RecordRequest request = Request(work / "replay-index.sqlite");
    RecordOutcome outcome;
    const double firstScan = JobRate(values, RecordJobWorkers(request, outcome, nullptr), true);
    double rescan = 0;
    double tally = 0;
    for (int pass = 1; pass <= kPasses; ++pass) {
        const double rescanPass =
            JobRate(values, RecordJobWorkers(request, outcome, nullptr), pass == 1);
        const double tallyPass = JobRate(values, TallyJobWorkers(nullptr), false);
        std::printf("pass %d: rescan %.0f files/s, tally %.0f files/s, ratio %.2f\n", pass,
                    rescanPass, tallyPass, rescanPass / tallyPass);
        rescan = std::max(rescan, rescanPass);
        tally = std::max(tally, tallyPass);
    }
    int opponents = 0;
    const double query = QueryMilliseconds(root, request, opponents);
    std::printf("table query over %d replays: %.1f ms (%d opponents, best of %d)\n", kFiles, query,
                opponents, kQueries);
    if (!keep) {
        fs::remove_all(work);
    }
    std::printf("record: first scan %.0f files/s, rescan %.0f files/s, tally %.0f files/s, "
                "rescan/tally %.2f\n",
                firstScan, rescan, tally, rescan / tally);
    return 0;
}
