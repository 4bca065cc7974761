// The folder listing: file stems only, each stem once, in the program folder's "Velmora.txt".
#include "startup/FolderListing.h"

#include "common/ProgramFolder.h"
#include "foundation/CCharW.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string FileBytes(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

using FolderListingTest = ProgramFolderTest;

TEST_F(FolderListingTest, ListsEachStemOnceAndSkipsFolders) {
    std::filesystem::create_directories(PathOf("in/sub"));
    // Created out of name order, so the file system's order is not the listing's.
    for (const char* name : {"b.prd", "a.txt", "リプレイ.prd", "a.prd", "c", "a.q.x"}) {
        WriteBytes(std::string("in/") + name, "");
    }
    CCharW path;
    ASSERT_EQ(WriteFolderListing(Path16("in").c_str(), path), 0);
    EXPECT_EQ(std::u16string(path.GetText()), Path16("Velmora.txt"));
    EXPECT_EQ(ReadBytes("Velmora.txt"), FileBytes(u"a\r\na.q\r\nb\r\nc\r\nリプレイ\r\n"));
}

TEST_F(FolderListingTest, EmptyFolderGivesAFileWithOnlyTheMark) {
    std::filesystem::create_directory(PathOf("empty"));
    WriteBytes("Velmora.txt", "old contents");
    CCharW path;
    EXPECT_EQ(WriteFolderListing(Path16("empty").c_str(), path), 0);
    EXPECT_EQ(ReadBytes("Velmora.txt"), "\xFF\xFE");
}

} // namespace
