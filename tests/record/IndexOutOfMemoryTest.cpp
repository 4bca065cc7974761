// Memory that runs out inside SQLite while the head-to-head job uses the index: the job ends as
// failed with the out-of-memory message, as when it runs out anywhere else; the index is not
// blamed (set aside, or left for one in memory), nor said to be one that could not be made.
#include "jobs/JobMessages.h"
#include "record/RecordMessages.h"
#include "support/RecordFixture.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace {

// SQLite's allocations on the job's worker while the record runs are counted; the one numbered
// failAt fails, once.
std::thread::id testThread;
std::atomic<bool> counting{false};
std::atomic<long long> counted{0};
std::atomic<long long> failAt{-1};
sqlite3_mem_methods realMemory;

bool FailsNow() {
    return counting.load() && std::this_thread::get_id() != testThread &&
           counted.fetch_add(1) == failAt.load();
}

void* Allocate(int bytes) {
    return FailsNow() ? nullptr : realMemory.xMalloc(bytes);
}

void* Reallocate(void* block, int bytes) {
    return FailsNow() ? nullptr : realMemory.xRealloc(block, bytes);
}

// While it lives, SQLite allocates through Allocate and Reallocate.
class CountedSqliteMemory {
public:
    CountedSqliteMemory() {
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_GETMALLOC, &realMemory);
        sqlite3_mem_methods counted = realMemory;
        counted.xMalloc = Allocate;
        counted.xRealloc = Reallocate;
        sqlite3_config(SQLITE_CONFIG_MALLOC, &counted);
        sqlite3_initialize();
    }
    CountedSqliteMemory(const CountedSqliteMemory&) = delete;
    CountedSqliteMemory& operator=(const CountedSqliteMemory&) = delete;
    ~CountedSqliteMemory() {
        sqlite3_shutdown();
        sqlite3_config(SQLITE_CONFIG_MALLOC, &realMemory);
        sqlite3_initialize();
    }
};

// Counts from the line of the files found to the end of the job: the index is opened, scanned
// and asked for the table in between.
void CountWhileTheRecordRuns(RecordFixture& fixture) {
    fixture.pane.onLine = [](const std::u16string& line) {
        if (line.find(u"個の録画ファイルを発見したよー！") != std::u16string::npos) {
            counting.store(true);
        } else if (line.find(kFinishMessage) != std::u16string::npos) {
            counting.store(false);
        }
    };
}

void RunOnANewIndex(RecordFixture& fixture) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(fixture.IndexPath() + suffix);
    }
    fixture.Run(RecordFixture::MyFilter());
}

// A replay whose path is longer than a page of the index holds: its row spills onto pages of its
// own, which SQLite needs memory to read. Neither side is me, so the known table stays.
void WriteDeepReplay(const RecordFixture& fixture) {
    std::string path = "sub";
    for (char letter = 'a'; letter < 'i'; ++letter) {
        path += "/" + std::string(200, letter);
    }
    path += "/deep.prd";
    fixture.WriteReplay({path.c_str(), 15, 8, 1, "CAROL", 3, "DAVE", 0});
}

bool Wrote(const std::vector<std::u16string>& lines, size_t from, const char16_t* text) {
    return std::any_of(
        lines.begin() + static_cast<long>(from), lines.end(),
        [&](const std::u16string& line) { return line.find(text) != std::u16string::npos; });
}

TEST(IndexOutOfMemoryTest, EndsTheJobAsFailedWhereverSqliteRunsOutOfMemory) {
    testThread = std::this_thread::get_id();
    CountedSqliteMemory memory;
    RecordFixture fixture;
    fixture.WriteTree();
    WriteDeepReplay(fixture);
    CountWhileTheRecordRuns(fixture);
    RunOnANewIndex(fixture);
    const long long allocations = counted.load();
    ASSERT_GT(allocations, 20);

    int failedRuns = 0;
    for (long long failing = 0; failing < allocations; ++failing) {
        SCOPED_TRACE("allocation " + std::to_string(failing) + " of " +
                     std::to_string(allocations));
        counted.store(0);
        failAt.store(failing);
        const size_t before = fixture.pane.written.size();
        RunOnANewIndex(fixture);
        failAt.store(-1);
        const std::vector<std::u16string>& lines = fixture.pane.written;
        // The file is not to blame: it is neither set aside nor left for one in memory.
        EXPECT_FALSE(Wrote(lines, before, u"壊れていた"));
        EXPECT_FALSE(Wrote(lines, before, u"メモリの中で索引を作る"));
        // SQLite gets by without some of its memory (a larger cache, say): the run then ends
        // as usual.
        if (!fixture.outcome.failed) {
            EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome));
            continue;
        }
        ++failedRuns;
        EXPECT_FALSE(fixture.outcome.tableReady);
        EXPECT_TRUE(Wrote(lines, before, kOutOfMemoryMessage));
        EXPECT_FALSE(Wrote(lines, before, kRecordIndexFailedMessage));

        fixture.Run(RecordFixture::MyFilter());
        EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome))
            << "the index is sound afterwards";
    }
    EXPECT_GT(failedRuns, 0);
}

} // namespace
