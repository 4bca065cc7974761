// Every writer of whole or appended files on a drive that is really full: Windows refuses the
// write, the writer says it failed, the file that was there keeps every byte, and no temporary
// file is left. The drive is a small one that tools/run-windows-tests.sh maps as
// QUORVANE_FULL_DISK; without it the test says so and skips.
#include "common/FileBytes.h"
#include "common/NativePath.h"
#include "foundation/CCharW.h"
#include "foundation/TextFiles.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/DiskWriters.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class FullDiskTest : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        const char* drive = std::getenv("QUORVANE_FULL_DISK");
        if (drive == nullptr || *drive == 0) {
            GTEST_SKIP() << "QUORVANE_FULL_DISK names no small drive to fill";
        }
        root = drive;
        folder = root + "full-" + WriterName(GetParam());
        ASSERT_EQ(MakeFolder(folder), 0) << folder;
        WriteFileBytes(folder + "/target.txt", kOldContent);
        FillTheDrive();
    }

    void TearDown() override {
        if (root.empty()) {
            return;
        }
        std::error_code ignored;
        std::filesystem::remove(NativePath(root + "filler"), ignored);
        std::filesystem::remove_all(NativePath(folder), ignored);
    }

    // Writes until the drive refuses, in the drive's own blocks and then byte by byte.
    void FillTheDrive() const {
        FileHandle filler;
        ASSERT_EQ(filler.Open(root + "filler", FileOpenMode::WriteTruncate), FileCause::None);
        const std::string block(4096, 'f');
        while (filler.Write(block.data(), block.size()) == FileCause::None) {
        }
        FileCause cause = FileCause::None;
        while ((cause = filler.Write("f", 1)) == FileCause::None) {
        }
        EXPECT_EQ(cause, FileCause::DiskFull);
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        FolderReader reader;
        if (reader.Open(folder) != 0) {
            return names;
        }
        std::string name;
        EntryKind kind;
        while (reader.Next(name, kind)) {
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        return names;
    }

    std::string root;
    std::string folder;
};

TEST_P(FullDiskTest, FailsAndLeavesTheExistingFileWhole) {
    const std::string path = folder + "/target.txt";
    EXPECT_FALSE(GetParam().write(path));
    EXPECT_EQ(ReadFileBytes(path), kOldContent);
    EXPECT_EQ(Entries(), std::vector<std::string>{"target.txt"});
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDiskTest, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return WriterName(info.param); });

} // namespace
