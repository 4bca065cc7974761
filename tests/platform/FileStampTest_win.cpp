// Stamps on Windows: the size and the last-write time, whose 100-nanosecond ticks become
// nanoseconds since 1970 as on other systems.
#include "platform/FileStamp.h"

#include "common/FileBytes.h"
#include "common/NativePath.h"
#include "common/TempFolder.h"
#include "platform/WideText_win.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

constexpr long long kSeconds = 1700000000;
constexpr long long kNanoseconds = 123456700; // whole ticks of 100 ns
constexpr long long kUnixEpochTicks = 116444736000000000LL;
const std::string kJapanese = "\xe3\x83\xaa\xe3\x83\x97\xe3\x83\xac\xe3\x82\xa4.prd"; // リプレイ

class StampFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(NativePath(folder.PathOf("sub")));
        WriteFileBytes(folder.PathOf("match.prd"), std::string(4096, 'x'));
        WriteFileBytes(folder.PathOf(kJapanese), std::string(7, 'x'));
        SetModified(folder.PathOf("match.prd"), kSeconds * 10000000 + kNanoseconds / 100);
    }

    static void SetModified(const std::string& path, long long ticksSince1970) {
        HANDLE file = CreateFileW(SystemPath(path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        const unsigned long long ticks =
            static_cast<unsigned long long>(ticksSince1970 + kUnixEpochTicks);
        FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
        EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
        CloseHandle(file);
    }

    TempFolder folder;
};

TEST_F(StampFolderTest, ReadsFilesByNameWithTheirSizeAndTime) {
    StampFolder stamps;
    ASSERT_EQ(stamps.Open(folder.Path()), 0);
    FileStamp stamp;
    ASSERT_TRUE(stamps.Read("match.prd", stamp));
    EXPECT_EQ(stamp.size, 4096);
    EXPECT_EQ(stamp.modifiedNs, kSeconds * 1000000000LL + kNanoseconds);
    ASSERT_TRUE(stamps.Read(kJapanese, stamp));
    EXPECT_EQ(stamp.size, 7);
}

TEST_F(StampFolderTest, NoStampForFoldersMissingFilesOrAFolderNotOpen) {
    StampFolder stamps;
    FileStamp stamp;
    EXPECT_FALSE(stamps.Read("match.prd", stamp));
    ASSERT_EQ(stamps.Open(folder.Path() + "/"), 0);
    EXPECT_FALSE(stamps.Read("sub", stamp));
    EXPECT_FALSE(stamps.Read("gone.prd", stamp));
    EXPECT_EQ(stamps.Open(folder.PathOf("missing")), -1);
    EXPECT_FALSE(stamps.Read("match.prd", stamp));
}

TEST_F(StampFolderTest, ManyStampsAnswerAsSingleLookupsInTheirOrder) {
    const char* const kinds[] = {"match.prd", "sub", "gone.prd", kJapanese.c_str()};
    std::vector<const char*> names;
    for (int i = 0; i < 300; ++i) {
        names.push_back(kinds[(i * 3) % 4]);
    }
    StampFolder stamps;
    ASSERT_EQ(stamps.Open(folder.Path()), 0);
    std::vector<FoundStamp> found;
    stamps.ReadMany(names, found);
    ASSERT_EQ(found.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        FileStamp single;
        ASSERT_EQ(found[i].found, stamps.Read(names[i], single)) << i;
        EXPECT_EQ(found[i].stamp.size, found[i].found ? single.size : 0) << i;
    }
}

TEST_F(StampFolderTest, AChangedFileGetsAnotherStamp) {
    StampFolder stamps;
    ASSERT_EQ(stamps.Open(folder.Path()), 0);
    FileStamp before;
    ASSERT_TRUE(stamps.Read("match.prd", before));
    WriteFileBytes(folder.PathOf("match.prd"), std::string(4097, 'x'));
    FileStamp after;
    ASSERT_TRUE(stamps.Read("match.prd", after));
    EXPECT_EQ(after.size, 4097);
    EXPECT_NE(after.modifiedNs, before.modifiedNs);
}

} // namespace
