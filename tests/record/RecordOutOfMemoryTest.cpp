// Memory that runs out inside the head-to-head job, wherever it runs out: the job ends as failed
// with the message, instead of the program ending, and the index stays sound.
#include "jobs/JobMessages.h"
#include "support/RecordFixture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <new>
#include <thread>

namespace {

// The allocations of the job's worker between two lines of its log are counted; the one numbered
// failAt fails, once, as when memory runs out and is given back afterwards.
std::thread::id testThread;
std::atomic<bool> counting{false};
std::atomic<long long> counted{0};
std::atomic<long long> failAt{-1};

} // namespace

void* operator new(std::size_t bytes) {
    if (counting.load() && std::this_thread::get_id() != testThread &&
        counted.fetch_add(1) == failAt.load()) {
        throw std::bad_alloc();
    }
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

// The form that answers null instead of throwing never fails here: its callers (a sort's scratch
// buffer) carry on without the memory, so a failure there would end no job.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return std::malloc(bytes == 0 ? 1 : bytes);
}

// What operator new takes from malloc goes back to free: a sanitizer checks that the two match.
// The compiler cannot tell that these replace the pair above and would warn of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

// Counts from the line of the files found to the table's line: the listing, the index, the scan
// and the table lie between.
void CountWhileTheRecordRuns(RecordFixture& fixture) {
    fixture.pane.onLine = [](const std::u16string& line) {
        if (line.find(u"個の録画ファイルを発見したよー！") != std::u16string::npos) {
            counting.store(true);
        } else if (line.find(u"人の対戦相手との成績をまとめたよー！") != std::u16string::npos) {
            counting.store(false);
        }
    };
}

// A run that reads every replay into a new index, so that every part of the job allocates.
void RunOnANewIndex(RecordFixture& fixture) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(fixture.IndexPath() + suffix);
    }
    fixture.Run(RecordFixture::MyFilter());
}

TEST(RecordOutOfMemoryTest, EndsTheJobAsFailedWhereverMemoryRunsOut) {
    testThread = std::this_thread::get_id();
    RecordFixture fixture;
    fixture.WriteTree();
    CountWhileTheRecordRuns(fixture);
    RunOnANewIndex(fixture);
    const long long allocations = counted.load();
    ASSERT_GT(allocations, 20);

    for (long long failing = 0; failing < allocations; ++failing) {
        SCOPED_TRACE("allocation " + std::to_string(failing) + " of " +
                     std::to_string(allocations));
        counted.store(0);
        failAt.store(failing);
        const size_t before = fixture.pane.written.size();
        RunOnANewIndex(fixture);
        failAt.store(-1);
        if (counted.load() <= failing) {
            EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome))
                << "this run needed less memory";
            continue;
        }
        EXPECT_TRUE(fixture.outcome.failed);
        EXPECT_FALSE(fixture.outcome.tableReady);
        const std::vector<std::u16string>& lines = fixture.pane.written;
        EXPECT_NE(
            std::find(lines.begin() + static_cast<long>(before), lines.end(), kOutOfMemoryMessage),
            lines.end());

        fixture.Run(RecordFixture::MyFilter());
        EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome))
            << "the index is sound afterwards";
    }
}

} // namespace
