/*
 * Exercises StampFolder and ReadStampAt on a real folder in the system's temporary directory. The
 * fixture builds that folder before a test and removes it afterwards. Expected stamps come from a
 * modification time set by hand and from stat, and the answers of ReadMany are held against those
 * of Read. A StampFolder finds nothing until Open has succeeded.
 */
#include "platform/FileStamp.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr long long kSeconds = 1700000000;
// Nine significant digits, so a stamp cut to microseconds or milliseconds would not compare equal.
constexpr long long kNanoseconds = 123456789;

// A folder with one replay-sized file of a known time, a link to it, a subfolder and a name that
// is no UTF-8.
class StampFolderTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart; the first removal clears what
    // a program with the same id may have left.
    void SetUp() override {
        root = fs::temp_directory_path() / ("quorvane-stamp-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "sub");
        Write("match.prd", 4096);
        Write("caf\xe9.prd", 7);
        fs::create_symlink("match.prd", root / "link.prd");
        const timespec times[2] = {{kSeconds, kNanoseconds}, {kSeconds, kNanoseconds}};
        // Must follow Write, which sets the modification time to the present. The second entry is
        // the modification time.
        utimensat(AT_FDCWD, (root / "match.prd").c_str(), times, 0);
    }
    void TearDown() override { fs::remove_all(root); }

    // Truncates a file that exists already. The temporary stream closes at the end of the
    // statement, so the size is in place for the next lookup.
    void Write(const std::string& name, size_t bytes) {
        std::ofstream(root / name, std::ios::binary) << std::string(bytes, 'x');
    }

    fs::path root;
};

TEST_F(StampFolderTest, ReadsRegularFilesByNameAndFollowsLinks) {
    StampFolder folder;
    ASSERT_EQ(folder.Open(root.string()), 0);
    const long long modified = kSeconds * 1000000000LL + kNanoseconds;
    struct stat file {};
    ASSERT_EQ(stat((root / "match.prd").c_str(), &file), 0);
    for (const char* name : {"match.prd", "link.prd"}) {
        FileStamp stamp;
        ASSERT_TRUE(folder.Read(name, stamp)) << name;
        EXPECT_EQ(stamp.size, 4096) << name;
        EXPECT_EQ(stamp.modifiedNs, modified) << name;
        // The system sets the change time itself, so the expected value is taken from stat.
        EXPECT_EQ(stamp.changeNs, file.st_ctim.tv_sec * 1000000000LL + file.st_ctim.tv_nsec);
        EXPECT_EQ(stamp.fileId, file.st_ino) << name;
    }
    FileStamp latin1;
    ASSERT_TRUE(folder.Read("caf\xe9.prd", latin1));
    EXPECT_EQ(latin1.size, 7);
}

TEST_F(StampFolderTest, NoStampForFoldersMissingFilesOrAFolderNotOpen) {
    StampFolder folder;
    FileStamp stamp;
    EXPECT_FALSE(folder.Read("match.prd", stamp));
    ASSERT_EQ(folder.Open(root.string()), 0);
    EXPECT_FALSE(folder.Read("sub", stamp));
    EXPECT_FALSE(folder.Read("gone.prd", stamp));
    // A failed Open also gives up the folder opened before: the next Read misses match.prd, which
    // still exists.
    EXPECT_EQ(folder.Open((root / "missing").string()), ENOENT);
    EXPECT_FALSE(folder.Read("match.prd", stamp));
}

// Nothing there to read is no failure; a lookup the system refuses is one, since a file may be
// there.
TEST_F(StampFolderTest, OnlyALookupThatFailedIsMarkedFailed) {
    fs::create_symlink("nowhere.prd", root / "dangling.prd");
    fs::create_symlink("loop.prd", root / "loop.prd");
    const int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (const char* name : {"gone.prd", "dangling.prd", "loop.prd", "sub", "match.prd/x"}) {
        EXPECT_FALSE(ReadStampAt(fd, name).failed) << name;
    }
    // 300 bytes exceed the 255 that common file systems allow in one name.
    EXPECT_TRUE(ReadStampAt(fd, std::string(300, 'n').c_str()).failed) << "name too long";
    close(fd);
}

class ManyStampsTest : public StampFolderTest,
                       public ::testing::WithParamInterface<StampLookups> {};

// Files, a link, a folder and missing names, repeated past one batch of lookups: each answer is
// the one a single lookup gives, in the order asked, batched or not.
TEST_P(ManyStampsTest, AnswerAsSingleLookupsInTheirOrder) {
    const char* const kinds[] = {"match.prd", "sub", "link.prd", "gone.prd", "caf\xe9.prd"};
    std::vector<const char*> names;
    for (int i = 0; i < 700; ++i) {
        // The step of 3 visits the kinds as 0, 3, 1, 4, 2, so an answer that slipped by one place
        // would not match its name.
        names.push_back(kinds[(i * 3) % 5]);
    }
    StampFolder folder(GetParam());
    ASSERT_EQ(folder.Open(root.string()), 0);
    std::vector<FoundStamp> stamps;
    folder.ReadMany(names, stamps);
    ASSERT_EQ(stamps.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        FileStamp single;
        ASSERT_EQ(stamps[i].found, folder.Read(names[i], single)) << i << " " << names[i];
        if (stamps[i].found) {
            EXPECT_TRUE(stamps[i].stamp == single) << i;
        }
    }
    EXPECT_EQ(stamps[0].stamp.size, 4096);
    EXPECT_FALSE(stamps[1].found); // "gone.prd"
}

INSTANTIATE_TEST_SUITE_P(Lookups, ManyStampsTest,
                         ::testing::Values(StampLookups::Batched, StampLookups::OneByOne));

TEST_F(StampFolderTest, ManyStampsWithoutAFolderOpenAreNone) {
    StampFolder folder;
    std::vector<FoundStamp> stamps;
    // The result still has one entry per name, so index i answers name i.
    folder.ReadMany({"match.prd", "link.prd"}, stamps);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_FALSE(stamps[0].found);
    EXPECT_FALSE(stamps[1].found);
}

TEST_F(StampFolderTest, AChangedFileGetsAnotherStamp) {
    StampFolder folder;
    ASSERT_EQ(folder.Open(root.string()), 0);
    FileStamp before;
    ASSERT_TRUE(folder.Read("match.prd", before));
    Write("match.prd", 4097);
    FileStamp after;
    ASSERT_TRUE(folder.Read("match.prd", after));
    EXPECT_EQ(after.size, 4097);
    // The rewrite replaced the time set in SetUp with the current one.
    EXPECT_NE(after.modifiedNs, before.modifiedNs);
}

} // namespace
