// Every writer of whole or appended files, on a disk that fills up during the write: the writer
// says it failed, the file that was there keeps every byte, and no temporary file is left.
#include "common/FullDisk.h"

#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "foundation/CCharW.h"
#include "foundation/TextFiles.h"
#include "support/DiskWriters.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr rlim_t kAllowedBytes = 2048 + 512;

class FullDiskTest : public ::testing::TestWithParam<Writer> {};

TEST_P(FullDiskTest, FailsAndLeavesTheExistingFileWhole) {
    TempFolder folder;
    const std::string path = folder.PathOf("target.txt");
    WriteFileBytes(path, kOldContent);
    bool reportedSuccess = false;
    {
        FullDisk full(kAllowedBytes);
        reportedSuccess = GetParam().write(path);
    }
    EXPECT_FALSE(reportedSuccess);
    EXPECT_EQ(ReadFileBytes(path), kOldContent);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"target.txt"});
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDiskTest, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return WriterName(info.param); });

// A device that is always full (ENOSPC on every write) rather than a size limit.
TEST(FullDeviceTest, AppendToAFullDeviceFails) {
    EXPECT_EQ(AppendText(CCharW(u"report line\r\n"), u"/dev/full"), 0);
}

} // namespace
