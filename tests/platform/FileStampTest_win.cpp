// Stamps on Windows: the size, the last-write and change times, whose 100-nanosecond ticks
// become nanoseconds since 1970 as on other systems, and the file's number on its volume.
#include "platform/FileStamp.h"

#include "common/FileBytes.h"
#include "common/FileTimes.h"
#include "common/NativePath.h"
#include "common/TempFolder.h"
#include "platform/WideText_win.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

constexpr long long kSeconds = 1700000000;
// 1234567 ticks exactly, so the time survives the round trip; 123456789 would lose its last two
// digits.
constexpr long long kNanoseconds = 123456700; // whole ticks of 100 ns
const std::string kJapanese = "\xe3\x83\xaa\xe3\x83\x97\xe3\x83\xac\xe3\x82\xa4.prd"; // リプレイ

class StampFolderTest : public ::testing::Test {
protected:
    // The time is set last, since writing the file would move it to the present.
    void SetUp() override {
        std::filesystem::create_directories(NativePath(folder.PathOf("sub")));
        WriteFileBytes(folder.PathOf("match.prd"), std::string(4096, 'x'));
        WriteFileBytes(folder.PathOf(kJapanese), std::string(7, 'x'));
        SetModifiedNs(folder.PathOf("match.prd"), kSeconds * 1000000000LL + kNanoseconds);
    }

    // Asks Windows directly for the number a stamp should carry, so the test does not rely on
    // StampFolder for its expected value. The path must name an existing file: opening a folder
    // this way would need FILE_FLAG_BACKUP_SEMANTICS.
    static unsigned long long FileIndex(const std::string& path) {
        HANDLE file = CreateFileW(SystemPath(path).c_str(), FILE_READ_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        BY_HANDLE_FILE_INFORMATION information{};
        GetFileInformationByHandle(file, &information);
        CloseHandle(file);
        // The high half is widened before the shift, because shifting a 32-bit value by 32 is
        // undefined. High 1 and low 5 give 0x100000005.
        return (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
               information.nFileIndexLow;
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
    // SetUp does not choose the change time, so the expected one is read back from the file.
    EXPECT_EQ(stamp.changeNs, ChangeNs(folder.PathOf("match.prd")));
    EXPECT_EQ(stamp.fileId, FileIndex(folder.PathOf("match.prd")));
    FileStamp japanese;
    ASSERT_TRUE(stamps.Read(kJapanese, japanese));
    EXPECT_EQ(japanese.size, 7);
    EXPECT_NE(japanese.fileId, stamp.fileId);
}

// A file put in the place of another with the same size and times is told apart by its number.
TEST_F(StampFolderTest, AFileReplacedWithItsTimesKeptGetsAnotherStamp) {
    StampFolder stamps;
    ASSERT_EQ(stamps.Open(folder.Path()), 0);
    FileStamp before;
    ASSERT_TRUE(stamps.Read("match.prd", before));
    // Written while match.prd still exists, so the two files cannot have the same number.
    WriteFileBytes(folder.PathOf("new.prd"), std::string(4096, 'y'));
    // Takes the time from the stamp itself, which leaves size and modification time unable to tell
    // the files apart.
    SetModifiedNs(folder.PathOf("new.prd"), before.modifiedNs);
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists. The moved file
    // brings its own number along.
    ASSERT_TRUE(MoveFileExW(SystemPath(folder.PathOf("new.prd")).c_str(),
                            SystemPath(folder.PathOf("match.prd")).c_str(),
                            MOVEFILE_REPLACE_EXISTING));
    FileStamp after;
    ASSERT_TRUE(stamps.Read("match.prd", after));
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.modifiedNs, before.modifiedNs);
    EXPECT_NE(after.fileId, before.fileId);
}

// Nothing there to read is no failure: a missing file, a folder, a file taken for a folder, and
// a name longer than any NTFS holds (a name the system refuses cannot be there).
TEST_F(StampFolderTest, NothingThereIsNoFailedLookup) {
    StampFolder stamps;
    ASSERT_EQ(stamps.Open(folder.Path()), 0);
    const std::string tooLong(300, 'n');
    std::vector<FoundStamp> found;
    // ReadMany is used because its entries carry the failed mark, while Read answers with a bare
    // yes or no.
    stamps.ReadMany({"gone.prd", "sub", "match.prd/x", tooLong.c_str()}, found);
    ASSERT_EQ(found.size(), 4u);
    for (const FoundStamp& one : found) {
        EXPECT_FALSE(one.found);
        EXPECT_FALSE(one.failed);
    }
}

TEST_F(StampFolderTest, NoStampForFoldersMissingFilesOrAFolderNotOpen) {
    StampFolder stamps;
    FileStamp stamp;
    EXPECT_FALSE(stamps.Read("match.prd", stamp));
    // The trailing slash must not keep the folder from opening.
    ASSERT_EQ(stamps.Open(folder.Path() + "/"), 0);
    EXPECT_FALSE(stamps.Read("sub", stamp));
    EXPECT_FALSE(stamps.Read("gone.prd", stamp));
    EXPECT_EQ(stamps.Open(folder.PathOf("missing")), ENOENT);
    EXPECT_EQ(stamps.Open(folder.PathOf("match.prd")), ENOTDIR);
    // The failed opens gave up the folder opened above, so even the existing match.prd is not
    // found.
    EXPECT_FALSE(stamps.Read("match.prd", stamp));
}

TEST_F(StampFolderTest, ManyStampsAnswerAsSingleLookupsInTheirOrder) {
    // The pointer into kJapanese stays valid because that string is a constant living as long as
    // the program.
    const char* const kinds[] = {"match.prd", "sub", "gone.prd", kJapanese.c_str()};
    std::vector<const char*> names;
    for (int i = 0; i < 300; ++i) {
        // The step of 3 visits the kinds as 0, 3, 2, 1, which puts found and missing names in a
        // mixed order: match.prd, the Japanese name, gone.prd, sub.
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
        // An entry without a file must have size 0, not one carried over from a neighbour.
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
    // Writing the file anew replaced the time from SetUp with the current one.
    EXPECT_NE(after.modifiedNs, before.modifiedNs);
}

} // namespace
