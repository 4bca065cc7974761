/*
 * Checks path tests and folder creation against real files in the test's own folder. CheckPath
 * answers 0 for a folder, 1 for a file and -1 when nothing is there. EnsureFolder fills in missing
 * levels and accepts a folder that already exists, while CreateFolder fails on one. The calls
 * under test get their names from Path16, and std::filesystem checks the same names through
 * PathOf.
 */
#include "foundation/FolderChecks.h"

#include "common/FileBytes.h"
#include "common/ProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using FolderChecksTest = ProgramFolderTest;

TEST_F(FolderChecksTest, TellsFoldersFromFilesAndNothing) {
    std::filesystem::create_directory(PathOf("dir"));
    WriteBytes("file", "x");
    std::filesystem::create_symlink(PathOf("dir"), PathOf("dirlink"));
    struct Case {
        std::u16string path;
        int expected;
    };
    // A closing slash must not change the answer. POSIX stat fails on "file/" with ENOTDIR, so
    // passing the name on as it stands would give -1 instead of 1.
    const Case cases[] = {
        {u"/", 0},
        {Path16("dir"), 0},
        {Path16("dir/"), 0},
        {Path16("dirlink/"), 0},
        {Path16("file"), 1},
        {Path16("file/"), 1},
        {Path16("missing"), -1},
        {Path16("file/below"), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckPath(c.path.c_str()), c.expected) << U8(c.path);
    }
}

TEST_F(FolderChecksTest, EnsureFolderCreatesEveryMissingLevel) {
    std::filesystem::create_directory(PathOf("T"));
    EXPECT_EQ(EnsureFolder(Path16("T/a/b/c").c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("T/a/b/c")));
    // The closing slash must not count as one more, nameless level.
    EXPECT_EQ(EnsureFolder(Path16("T/x/y/").c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("T/x/y")));
}

TEST_F(FolderChecksTest, EnsureFolderOfAnExistingFolderCreatesNothing) {
    std::filesystem::create_directory(PathOf("T"));
    EXPECT_EQ(EnsureFolder(Path16("T/").c_str()), 0);
    EXPECT_EQ(Entries("T").size(), 0u);
    // CreateFolder itself refuses a folder that is already there.
    EXPECT_EQ(CreateFolder(Path16("T").c_str()), -1);
}

TEST_F(FolderChecksTest, AFileStandingInTheWayFails) {
    WriteBytes("blocker", "x");
    EXPECT_EQ(EnsureFolder(Path16("blocker").c_str()), -1);
    // The first level is a file, so nothing can be made below it, and the file must keep its
    // content.
    EXPECT_EQ(EnsureFolder(Path16("blocker/a/b").c_str()), -1);
    EXPECT_EQ(CreateFolderChain(Path16("blocker/a").c_str()), -1);
    EXPECT_EQ(ReadBytes("blocker"), "x");
}

TEST_F(FolderChecksTest, ARelativeChainNeedsAnExistingParent) {
    // A bare name fails too, although the working directory it would land in exists.
    EXPECT_EQ(CreateFolderChain(u"nowhere"), -1);
    EXPECT_EQ(CreateFolderChain(u"quorvane-missing-parent/child"), -1);
}

TEST_F(FolderChecksTest, LongPathsAreUsedWhole) {
    std::string relative = "T";
    // Twelve levels of 91 characters and the "T" give 1093 characters, while each single name
    // stays short enough for common file systems.
    for (int level = 0; level < 12; ++level) {
        relative += "/" + std::string(90, static_cast<char>('a' + level));
    }
    std::filesystem::create_directory(PathOf("T"));
    ASSERT_GT(PathOf(relative).size(), 1000u);
    EXPECT_EQ(EnsureFolder(Path16(relative).c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf(relative)));
    EXPECT_EQ(CheckPath(Path16(relative + "/").c_str()), 0);
}
