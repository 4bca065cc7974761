/*
 * Checks saving, loading and appending of UTF-16LE text files, mostly byte by byte. Saves begin
 * with the mark FF FE, follow a collision policy and return 0 or -1; the load tests also cover
 * input without a mark, and appending writes none. SaveText and LoadText leave their status in the
 * text's lastError. FileSizeLimit makes writes fail partway, after which the old content must
 * still be there.
 */
#include "foundation/TextFiles.h"

#include "common/ProgramFolder.h"
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "support/FileSizeLimit.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using TextFilesTest = ProgramFolderTest;

// The UTF-16LE bytes of an ASCII text.
std::string Units(const std::string& ascii) {
    // The low byte comes first, so "ab" gives 61 00 62 00.
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

const std::string kMark = "\xFF\xFE";

std::vector<std::u16string> Items(const CCharArrayW& list) {
    std::vector<std::u16string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        items.emplace_back(list.GetAt(i));
    }
    return items;
}

} // namespace

TEST_F(TextFilesTest, SavedLinesAreMarkedLittleEndianWithCrLf) {
    CCharArrayW list;
    list.Add(u"a");
    list.Add(u"b");
    CCharW path(Path16("lines.txt").c_str());
    EXPECT_EQ(SaveLines(list, path, CollisionPolicy::Overwrite), 0);
    // The last line gets its CR LF too, which makes 2 bytes of mark and 12 bytes of text.
    EXPECT_EQ(ReadBytes("lines.txt"), kMark + Units("a\r\nb\r\n"));
}

// Text files hold text: a file name's escaped byte (U+DC80..U+DCFF without a high surrogate
// before it) is written as U+FFFD, a surrogate pair as it is.
TEST_F(TextFilesTest, EscapedBytesOfFileNamesAreWrittenAsReplacementCharacters) {
    // 0xDCE9 follows a plain letter and so stands alone, while 0xD800 and 0xDC80 form a pair.
    const char16_t text[] = {u'a', 0xDCE9, 0xD800, 0xDC80, 0};
    // The length is given because the bytes contain a zero, where a plain literal would be cut
    // off.
    const std::string expected = kMark + Units("a") + std::string("\xFD\xFF\x00\xD8\x80\xDC", 6);
    CCharW saved(text);
    CCharW path(Path16("text.txt").c_str());
    EXPECT_EQ(SaveText(saved, path, CollisionPolicy::Overwrite), 0);
    EXPECT_EQ(ReadBytes("text.txt"), expected);
    CCharArrayW list;
    list.Add(text);
    CCharW linesPath(Path16("lines.txt").c_str());
    EXPECT_EQ(SaveLines(list, linesPath, CollisionPolicy::Overwrite), 0);
    EXPECT_EQ(ReadBytes("lines.txt"), expected + Units("\r\n"));
}

// A list far longer than one write, with an item longer than one write among them: the file holds
// every item once, in order, and a disk that fills after some writes keeps the old file.
TEST_F(TextFilesTest, ALongListIsSavedWholeOrNotAtAll) {
    CCharArrayW list;
    std::string expected = kMark;
    for (int i = 0; i < 30000; ++i) {
        const std::string item = i == 12345 ? std::string(70000, 'L') : "row" + std::to_string(i);
        list.Add(std::u16string(item.begin(), item.end()).c_str());
        expected += Units(item + "\r\n");
    }
    CCharW path(Path16("long.csv").c_str());
    EXPECT_EQ(SaveLines(list, path, CollisionPolicy::Overwrite), 0);
    EXPECT_EQ(ReadBytes("long.csv"), expected);

    // Short known content replaces the long file, so that a failed save can be told from a
    // finished one.
    WriteBytes("long.csv", "old");
    {
        // The first 10,000 rows take 177,780 bytes, so the limit strikes some 1,100 rows later,
        // well before the long item. The limit ends with this block.
        FileSizeLimit full(200000);
        EXPECT_EQ(SaveLines(list, path, CollisionPolicy::Overwrite), -1);
    }
    EXPECT_EQ(ReadBytes("long.csv"), "old");
    // No partly written file may stay beside the old one.
    EXPECT_EQ(Entries(), std::vector<std::string>{"long.csv"});
}

TEST_F(TextFilesTest, SaveTextNumbersRefusesAndReportsThroughTheText) {
    WriteBytes("report.csv", "old");
    CCharW text(u"new");
    CCharW path(Path16("report.csv").c_str());
    EXPECT_EQ(SaveText(text, path, CollisionPolicy::Number), 0);
    // The path is changed to the name really used, so the caller learns where the text went.
    EXPECT_EQ(std::u16string(path.GetText()), Path16("report(1).csv"));
    EXPECT_EQ(ReadBytes("report(1).csv"), kMark + Units("new"));

    // A new path object is needed because the first one now names "report(1).csv".
    CCharW refused(Path16("report.csv").c_str());
    EXPECT_EQ(SaveText(text, refused, CollisionPolicy::Refuse), -1);
    EXPECT_EQ(text.lastError, FileStatusExists);
    EXPECT_EQ(ReadBytes("report.csv"), "old");

    CCharW nowhere(Path16("missing/report.csv").c_str());
    EXPECT_EQ(SaveText(text, nowhere, CollisionPolicy::Overwrite), -1);
    EXPECT_EQ(text.lastError, FileStatusOpenFailed);
}

TEST_F(TextFilesTest, AFailedSaveLeavesTheOldFileAndNoLeftovers) {
    WriteBytes("sheet.csv", "old content");
    std::u16string big(400, u'x');
    CCharW text(big.c_str());
    CCharW path(Path16("sheet.csv").c_str());
    {
        // The text needs 800 bytes and its mark 2, far more than 64.
        FileSizeLimit full(64);
        EXPECT_EQ(SaveText(text, path, CollisionPolicy::Overwrite), -1);
    }
    EXPECT_EQ(ReadBytes("sheet.csv"), "old content");
    EXPECT_EQ(Entries(), std::vector<std::string>{"sheet.csv"});
}

TEST_F(TextFilesTest, LoadTextDropsOneMarkAndAnOddLastByte) {
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    // A mark FE FF is dropped as well, but the bytes behind it are still read low byte first. Only
    // one mark goes, so a second one stays as U+FEFF. That literal is split because the "a" would
    // otherwise be read as another hex digit of the escape.
    const Case cases[] = {
        {kMark + Units("ab"), u"ab"},
        {Units("ab"), u"ab"},
        {"\xFE\xFF" + Units("ab"), u"ab"},
        {kMark + kMark + Units("a"), u"\xFEFF"
                                     u"a"},
        {Units("ab") + "c", u"ab"},
        {"", u""},
    };
    for (const Case& c : cases) {
        WriteBytes("in.txt", c.bytes);
        CCharW text(u"previous");
        // The result counts the bytes of the file, including the mark and an odd last byte, not
        // the characters loaded.
        EXPECT_EQ(LoadText(text, Path16("in.txt").c_str()), static_cast<long long>(c.bytes.size()));
        EXPECT_EQ(std::u16string(text.GetText()), c.text);
        EXPECT_EQ(text.lastError, FileStatusOk);
    }
}

TEST_F(TextFilesTest, LoadTextOfAMissingFileKeepsTheText) {
    CCharW text(u"kept");
    EXPECT_EQ(LoadText(text, Path16("missing.txt").c_str()), -1);
    EXPECT_EQ(std::u16string(text.GetText()), u"kept");
    EXPECT_EQ(text.lastError, FileStatusOpenFailed);
}

TEST_F(TextFilesTest, LoadLinesKeepsNonEmptyCrLfLines) {
    struct Case {
        std::string content;
        int result;
        std::vector<std::u16string> lines;
    };
    // Only CR LF ends a line; a lone LF or CR stays inside its item. Empty lines are dropped, and
    // a file with nothing else gives -1 and an empty list.
    const Case cases[] = {
        {"a\r\n\r\nb", 0, {u"a", u"b"}},
        {"a\nb\r\nc\r", 0, {u"a\nb", u"c\r"}},
        {"one\r\n", 0, {u"one"}},
        {"\r\n\r\n", -1, {}},
    };
    for (const Case& c : cases) {
        WriteBytes("history.txt", kMark + Units(c.content));
        CCharArrayW list;
        list.Add(u"stale");
        // The bare name is resolved to "history.txt" in the program folder, and the stale item
        // must go.
        EXPECT_EQ(LoadLines(list, u"history"), c.result);
        EXPECT_EQ(Items(list), c.lines);
    }
}

TEST_F(TextFilesTest, LoadLinesOfAMissingFileLeavesTheList) {
    CCharArrayW list;
    list.Add(u"stale");
    EXPECT_EQ(LoadLines(list, u"absent"), -1);
    // A missing file also gives -1, but unlike a file of empty lines it leaves the old items.
    EXPECT_EQ(Items(list), std::vector<std::u16string>{u"stale"});
}

TEST_F(TextFilesTest, AppendTextCreatesWithoutMarkAndAppendsBehind) {
    CCharW first(u"ab");
    CCharW second(u"\r\n\r\n");
    // Appending returns 1 for success and 0 for failure, unlike the saves.
    EXPECT_EQ(AppendText(first, Path16("result.txt").c_str()), 1);
    EXPECT_EQ(AppendText(second, Path16("result.txt").c_str()), 1);
    EXPECT_EQ(ReadBytes("result.txt"), Units("ab\r\n\r\n"));
}

TEST_F(TextFilesTest, AFailedAppendCutsTheFileBack) {
    WriteBytes("result.txt", Units("old"));
    std::u16string big(100, u'x');
    CCharW text(big.c_str());
    {
        // The old text takes 6 bytes, so 26 of the 200 new bytes would still fit; whatever was
        // written must be cut off again.
        FileSizeLimit full(32);
        EXPECT_EQ(AppendText(text, Path16("result.txt").c_str()), 0);
    }
    EXPECT_EQ(ReadBytes("result.txt"), Units("old"));
    WriteBytes("blocker", "x");
    // The parent is a file, so the target cannot be opened at all.
    EXPECT_EQ(AppendText(text, Path16("blocker/result.txt").c_str()), 0);
}

TEST_F(TextFilesTest, LongPathsAreSavedAndLoadedWhole) {
    std::string relative;
    // Six levels of 101 characters and the 8 of "name.txt" give 614, even before the test folder's
    // own path.
    for (int level = 0; level < 6; ++level) {
        relative += std::string(100, static_cast<char>('a' + level)) + "/";
    }
    std::filesystem::create_directories(PathOf(relative));
    CCharW path(Path16(relative + "name.txt").c_str());
    ASSERT_GT(path.GetLength(), 600);
    CCharW text(u"long");
    EXPECT_EQ(SaveText(text, path, CollisionPolicy::Refuse), 0);
    CCharW loaded;
    // Two bytes of mark and four characters of two bytes each make 10.
    EXPECT_EQ(LoadText(loaded, path.GetText()), 10);
    EXPECT_EQ(std::u16string(loaded.GetText()), u"long");
}
