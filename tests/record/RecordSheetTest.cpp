/*
 * Checks the record table as tab-separated text: first the lines in memory, then the bytes of the
 * saved file. Both start from a table with a single 3-1 match.
 */
#include "record/RecordSheet.h"

#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "foundation/CCharW.h"
#include "record/RecordTable.h"

#include <gtest/gtest.h>

namespace {

RecordTable TableWith(const std::u16string& opponent) {
    RecordTable table;
    OpponentLine line;
    line.opponent = opponent;
    AddMatch(line, "2015-01-02 03:04:05", 3, 1);
    table.opponents.push_back(line);
    // The total is a copy and still bears the opponent's name, yet its row must begin with the
    // label for the total.
    table.total = line;
    return table;
}

TEST(RecordSheetTest, LinesHoldHeadingOpponentsAndTotalWithTwoDecimalRates) {
    const std::vector<std::u16string> lines = BuildRecordSheet(TableWith(u"ALICE"), 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 9), u"対戦相手\t対戦数\t");
    EXPECT_NE(lines[0].find(u"\t3先取の勝率(%)\t"), std::u16string::npos);
    // 3 of 4 games: Wilson 30.06 % to 95.44 %.
    EXPECT_EQ(lines[1].rfind(u"ALICE\t1\t1\t0\t100.00\t3\t1\t75.00\t30.06\t95.44\t", 0), 0u);
    EXPECT_EQ(lines[2].substr(0, 3), u"合計\t");
    const std::u16string end = u"\t○\t1\t0\t2015-01-02\t2015-01-02";
    EXPECT_EQ(lines[1].substr(lines[1].size() - end.size()), end);
}

TEST(RecordSheetTest, NamesFromReplaysStayPlainTextInOneCell) {
    const std::vector<std::u16string> lines = BuildRecordSheet(TableWith(u"=SUM(A1)\tX\r\n"), 10);
    // The apostrophe keeps a spreadsheet from taking the name as a formula. Tab, CR and LF become
    // one space each, so the row keeps its 17 tabs, or 18 cells.
    EXPECT_EQ(lines[1].substr(0, 15), u"'=SUM(A1) X  \t1");
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), u'\t'), 17);
}

TEST(RecordSheetTest, SavedAsUtf16WithByteOrderMarkAndCrLf) {
    TempFolder folder;
    CCharW path;
    path.SetUtf8((folder.Path() + "/record.csv").c_str());
    ASSERT_EQ(SaveRecordSheet(TableWith(u"A"), 10, path, CollisionPolicy::Overwrite), 0);
    const std::string bytes = ReadFileBytes(folder.Path() + "/record.csv");
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\xFE\x5B", 4)); // BOM, 対
    // The explicit length is needed: without it the string would end at the first zero byte.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4));
}

} // namespace
