// Replay tally throughput: a generated tree of replay files tallied by the real job, against a
// minimal open/read/close loop over the same files, measured in one run; then the same tree from a
// cold page cache, tallied and read by a loop of several threads at once. The two alternate for a
// few passes and the best pass of each counts: the machine is shared, and the best pass is the one
// least disturbed by other work. Warm, both run on one core: a loop that runs on another core than
// the last one finds the kernel's file data in the other core's cache, and which core the tally's
// worker lands on would decide the ratio more than the tally does.
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/CFileSP.h"
#include "foundation/CMemoryLogPane.h"
#include "foundation/FileOpen.h"
#include "foundation/FindFiles.h"
#include "jobs/CWorkData.h"
#include "platform/Utf8.h"
#include "replay/CPrdInfo.h"
#include "replay/ReadPrdInfo.h"
#include "support/BenchTree.h"
#include "tally/SheetLines.h"
#include "tally/TallyThreadProc.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sched.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kHeadBytes = 112;
constexpr int kPasses = 5;
constexpr int kColdPasses = 2;
constexpr int kColdReaders = 16;

// A replay head with a random date, score and pair of players, followed by game data.
std::string MakeReplay(std::mt19937& random) {
    std::string bytes = BenchReplay(random, 4);
    PutBenchNames(bytes, "PLAYER" + std::to_string(random() % 37),
                  "RIVAL" + std::to_string(random() % 53));
    return bytes;
}

// The least a tally must do per file: open it, read its head, close it.
double MinimalLoopRate(const std::vector<std::string>& paths) {
    const auto start = std::chrono::steady_clock::now();
    unsigned char head[kHeadBytes];
    long long total = 0;
    for (const std::string& path : paths) {
        const int fd = open(path.c_str(), O_RDONLY);
        total += read(fd, head, sizeof head);
        close(fd);
    }
    const double seconds = SecondsSince(start);
    if (total != static_cast<long long>(paths.size()) * kHeadBytes) {
        std::fprintf(stderr, "minimal loop read %lld bytes\n", total);
    }
    return static_cast<double>(paths.size()) / seconds;
}

// The same loop through the file class, as the replay reader opens and reads.
double FileClassLoopRate(const std::vector<std::u16string>& paths) {
    const auto start = std::chrono::steady_clock::now();
    unsigned char head[kHeadBytes];
    for (const std::u16string& path : paths) {
        CFileSP file;
        int32_t status = 0;
        if (OpenRead(file, path.c_str(), status) >= 0) {
            file.Read(head, sizeof head);
        }
    }
    return static_cast<double>(paths.size()) / SecondsSince(start);
}

// Seconds that sorting and numbering the rows of every replay takes, listed as the tally does.
double SortSeconds(const fs::path& root) {
    CCharArrayW files;
    FindFiles(files, Utf8ToUtf16(root.string()).c_str(), u"*", 1, SearchCollect::FilePaths, nullptr,
              nullptr, nullptr, u".prd", 0, 0, nullptr);
    CCharArrayW rows;
    CCharW errors;
    CCharW path;
    CCharW row;
    for (int i = 0; i < files.GetCount(); ++i) {
        path.SetText(files.GetAt(i));
        CPrdInfo info;
        if (ReadPrdInfo(path, info, errors)) {
            BuildTallyRow(row, info, path.GetText(), kRankMarker);
            rows.Add(row.GetText());
        }
    }
    const auto start = std::chrono::steady_clock::now();
    rows.SortAndNumber();
    return SecondsSince(start);
}

double TallyRate(const fs::path& root, int minGames, bool showLog) {
    JobSnapshot values;
    values.tallyFolder = Utf8ToUtf16(root.string());
    values.tallyOutputFolder = Utf8ToUtf16((root / "out").string());
    values.includeSubfolders = 1;
    values.overwrite = 1;
    values.minGames = minGames;
    CMemoryLogPane pane;
    CWorkData job;
    const auto start = std::chrono::steady_clock::now();
    StartJob(job, values, &pane, TallyJobWorkers(nullptr));
    job.workers.WaitForAll();
    const double seconds = SecondsSince(start);
    if (showLog) {
        std::printf("%s\n\n", Utf16ToUtf8(pane.GetAllText()).c_str());
    }
    return kBenchFiles / seconds;
}

// The least a tally of a cold tree must do: the minimal loop on several threads at once, each
// taking the next file, so that the disk has several requests to answer.
double ParallelLoopRate(const std::vector<std::string>& paths) {
    std::atomic<size_t> next{0};
    std::atomic<long long> total{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> readers;
    for (int r = 0; r < kColdReaders; ++r) {
        readers.emplace_back([&] {
            unsigned char head[kHeadBytes];
            for (size_t i = next++; i < paths.size(); i = next++) {
                const int fd = open(paths[i].c_str(), O_RDONLY);
                total += read(fd, head, sizeof head);
                close(fd);
            }
        });
    }
    for (std::thread& reader : readers) {
        reader.join();
    }
    const double seconds = SecondsSince(start);
    if (total != static_cast<long long>(paths.size()) * kHeadBytes) {
        std::fprintf(stderr, "parallel loop read %lld bytes\n", total.load());
    }
    return static_cast<double>(paths.size()) / seconds;
}

// Drops the cached pages of the tree: as root all of the kernel's caches (page cache, folder
// entries and file records), as after a reboot; otherwise each file's pages through
// posix_fadvise (the folders then stay cached). Says which, once.
void DropCaches(const std::vector<std::string>& paths) {
    static bool said = false;
    sync();
    FILE* control = std::fopen("/proc/sys/vm/drop_caches", "w");
    const bool dropped = control != nullptr && std::fputs("3\n", control) >= 0;
    if (control != nullptr) {
        std::fclose(control);
    }
    if (!dropped) {
        for (const std::string& path : paths) {
            const int fd = open(path.c_str(), O_RDONLY);
            posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            close(fd);
        }
    }
    if (!said) {
        std::printf("cold passes: %s\n",
                    dropped ? "kernel caches dropped through /proc/sys/vm/drop_caches"
                            : "each file's pages dropped with "
                              "posix_fadvise(POSIX_FADV_DONTNEED)");
        said = true;
    }
}

} // namespace

int main() {
    const cpu_set_t allowed = StayOnThisCore();
    const fs::path root = fs::temp_directory_path() / ("tally-bench-" + std::to_string(getpid()));
    std::printf("generating %d replay files in %d folders under %s\n", kBenchFiles, kBenchFolders,
                root.c_str());
    const std::vector<std::string> paths = GenerateBenchTree(root, MakeReplay);
    sync(); // the tree's writeback would otherwise run during the first passes
    std::vector<std::u16string> widePaths;
    for (const std::string& path : paths) {
        widePaths.push_back(Utf8ToUtf16(path));
    }
    MinimalLoopRate(paths); // the same warm cache for every measurement
    double minimal = 0;
    double tally = 0;
    for (int pass = 1; pass <= kPasses; ++pass) {
        const double minimalPass = MinimalLoopRate(paths);
        const double tallyPass = TallyRate(root, 1, pass == 1);
        std::printf("pass %d: tally %.0f files/s, minimal loop %.0f files/s, ratio %.2f\n", pass,
                    tallyPass, minimalPass, tallyPass / minimalPass);
        minimal = std::max(minimal, minimalPass);
        tally = std::max(tally, tallyPass);
    }
    std::printf("file class open/read/close loop: %.0f files/s\n", FileClassLoopRate(widePaths));
    std::printf("sorting and numbering %d rows: %.2f s\n", kBenchFiles, SortSeconds(root));
    // Cold reads wait for the disk, not for a core: the loop's threads and the kernel's workers
    // for the tally may use every core, so neither is held back by the pinning above.
    sched_setaffinity(0, sizeof allowed, &allowed);
    double coldTally = 0;
    double coldParallel = 0;
    for (int pass = 1; pass <= kColdPasses; ++pass) {
        DropCaches(paths);
        const double parallelPass = ParallelLoopRate(paths);
        DropCaches(paths);
        const double tallyPass = TallyRate(root, 1, false);
        std::printf("cold pass %d: tally %.0f files/s, parallel read loop %.0f files/s, ratio "
                    "%.2f\n",
                    pass, tallyPass, parallelPass, tallyPass / parallelPass);
        coldParallel = std::max(coldParallel, parallelPass);
        coldTally = std::max(coldTally, tallyPass);
    }
    fs::remove_all(root);
    std::printf("tally: %.0f files/s, minimal loop %.0f files/s, ratio %.2f\n", tally, minimal,
                tally / minimal);
    std::printf("cold: tally %.0f files/s, parallel read loop %.0f files/s, ratio %.2f\n",
                coldTally, coldParallel, coldTally / coldParallel);
    return 0;
}
