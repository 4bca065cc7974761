// A disk that fills up while the index grows: the run makes its table in memory, and what it
// leaves beside the index is no log of everything it tried to write.
#include "common/FullDisk.h"
#include "record/IndexScan.h"
#include "support/RecordFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr int kReplays = 3 * kScanBatch;

void WriteReplays(const RecordFixture& fixture, const std::string& folder) {
    for (int i = 0; i < kReplays; ++i) {
        const std::string path = folder + "/r" + std::to_string(i) + ".prd";
        fixture.WriteReplay(
            {path.c_str(), 15, 1 + i % 12, 1 + i % 28, "ME", 3, i % 2 ? "ALICE" : "BOB", i % 3});
    }
}

long long SizeOf(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<long long>(size);
}

// The index holds a first folder; the second one's rows find no room: the disk lets each file
// grow only a little past the index's size (a limit on file sizes, which also binds root).
TEST(IndexFullDiskTest, LeavesNoLogOfWhatDidNotFitAndKeepsTheIndex) {
    RecordFixture fixture;
    WriteReplays(fixture, "first");
    fixture.Run(RecordFixture::MyFilter());
    ASSERT_EQ(fixture.outcome.scan.read, kReplays);
    WriteReplays(fixture, "second");
    const long long room = SizeOf(fixture.IndexPath()) + 64 * 1024;
    std::string log;
    {
        FullDisk full(static_cast<rlim_t>(room));
        log = fixture.Run(RecordFixture::MyFilter());
    }
    EXPECT_NE(log.find("今回はメモリの中で索引を作るよー！"), std::string::npos) << log;
    ASSERT_TRUE(fixture.outcome.tableReady) << log;
    EXPECT_EQ(fixture.outcome.table.total.matches, 2 * kReplays);
    // At most the one batch whose copy into the full file failed: not the log of every batch.
    EXPECT_LT(SizeOf(fixture.IndexPath() + "-wal"), room / 2) << log;

    // With room again, the index holds what it held and takes the rest; its log is emptied.
    log = fixture.Run(RecordFixture::MyFilter()).substr(log.size());
    EXPECT_EQ(log.find("メモリ"), std::string::npos) << log;
    EXPECT_LE(fixture.outcome.scan.read, kReplays) << log;
    EXPECT_EQ(fixture.outcome.table.total.matches, 2 * kReplays);
    EXPECT_EQ(SizeOf(fixture.IndexPath() + "-wal"), 0);
}

} // namespace
