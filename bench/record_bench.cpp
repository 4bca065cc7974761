// Head-to-head throughput: a generated tree of replay files scanned into the replay index (first
// scan: every file read; rescan: the tree unchanged, only listed and compared), against the tally
// of the same tree, measured in one run, and the time of a table query over the whole index.
// Rescans and tallies alternate and the best pass of each counts, on one core, as in the tally's
// benchmark. With a folder argument the tree is generated there once and kept for later runs.
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "platform/Utf8.h"
#include "record/IndexRow.h"
#include "record/RecordJob.h"
#include "record/ReplayIndex.h"
#include "support/BenchTree.h"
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

constexpr int kPasses = 3;
constexpr int kQueries = 10;

// A replay of mine (on a random side) against one of 200 rivals, with a random day and score.
std::string MakeReplay(std::mt19937& random) {
    std::string bytes = BenchReplay(random, 11);
    std::string me = "KELNA";
    std::string rival = "RIVAL" + std::to_string(random() % 200);
    if (random() % 2 == 0) {
        std::swap(me, rival);
    }
    PutBenchNames(bytes, me, rival);
    return bytes;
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
    const double seconds = SecondsSince(start);
    if (showLog) {
        std::printf("%s\n\n", Utf16ToUtf8(pane.GetAllText()).c_str());
    }
    return kBenchFiles / seconds;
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
        best = std::min(best, SecondsSince(start) * 1000);
        opponents = static_cast<int>(table.opponents.size());
    }
    return best;
}

// A row as the index holds it, kept so that its checks can be timed apart from reading it.
struct KeptRow {
    std::string key;
    FileStamp stamp;
    bool readable;
    std::string played;
    std::string name1;
    std::string name2;
    int64_t games1;
    int64_t games2;

    IndexRowHead Head() const { return {readable, played, name1, name2, games1, games2}; }
};

std::vector<KeptRow> ReadAllRows(CSqliteDatabase& database) {
    std::vector<KeptRow> rows;
    CSqliteStatement statement(database, "SELECT path, size, mtime, ctime, inode, readable,"
                                         " played, name1, name2, games1, games2 FROM replay");
    while (statement.Step() == 100) { // SQLITE_ROW
        const auto text = [&](int column) { return std::string(statement.ColumnBytes(column)); };
        const FileStamp stamp{statement.ColumnInt64(1), statement.ColumnInt64(2),
                              statement.ColumnInt64(3),
                              static_cast<unsigned long long>(statement.ColumnInt64(4))};
        rows.push_back(KeptRow{text(0), stamp, statement.ColumnInt64(5) != 0, text(6), text(7),
                               text(8), statement.ColumnInt64(9), statement.ColumnInt64(10)});
    }
    return rows;
}

// The best time of work over every row, in milliseconds.
template <typename Check> double CheckMilliseconds(const std::vector<KeptRow>& rows, Check check) {
    double best = 1e9;
    uint64_t sum = 0;
    for (int i = 0; i < kQueries; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (const KeptRow& row : rows) {
            sum += check(row);
        }
        best = std::min(best, SecondsSince(start) * 1000);
    }
    if (sum == 42) {
        std::printf("(an unlikely sum)\n"); // keeps the checks from being optimised away
    }
    return best;
}

// The damage check's parts, in milliseconds: the stamp checks each scan makes, the head checks
// each table query makes, and SQLite's full integrity check, run only after a disagreement.
struct DamageCheckCost {
    double stamps = 0;
    double heads = 0;
    double integrity = 1e9;
};

DamageCheckCost MeasureDamageCheck(const RecordRequest& request) {
    CReplayIndex index;
    std::u16string note;
    index.Open(request.indexPath, note);
    const std::vector<KeptRow> rows = ReadAllRows(index.Database());
    DamageCheckCost cost;
    cost.stamps =
        CheckMilliseconds(rows, [](const KeptRow& row) { return StampCheck(row.key, row.stamp); });
    cost.heads =
        CheckMilliseconds(rows, [](const KeptRow& row) { return HeadCheck(row.key, row.Head()); });
    for (int i = 0; i < kQueries; ++i) {
        const auto start = std::chrono::steady_clock::now();
        index.Database().Exec("PRAGMA integrity_check(1)");
        cost.integrity = std::min(cost.integrity, SecondsSince(start) * 1000);
    }
    return cost;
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
        std::printf("generating %d replay files in %d folders under %s\n", kBenchFiles,
                    kBenchFolders, root.c_str());
        GenerateBenchTree(root, MakeReplay);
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
    std::printf("table query over %d replays: %.1f ms (%d opponents, best of %d)\n", kBenchFiles,
                query, opponents, kQueries);
    const DamageCheckCost damage = MeasureDamageCheck(request);
    std::printf("damage check over %d rows: stamp checks %.1f ms of the rescan's %.1f ms, head "
                "checks %.1f ms of the table query's %.1f ms; integrity check after a "
                "disagreement %.1f ms\n",
                kBenchFiles, damage.stamps, kBenchFiles / rescan * 1000, damage.heads, query,
                damage.integrity);
    if (!keep) {
        fs::remove_all(work);
    }
    std::printf("record: first scan %.0f files/s, rescan %.0f files/s, tally %.0f files/s, "
                "rescan/tally %.2f\n",
                firstScan, rescan, tally, rescan / tally);
    return 0;
}
