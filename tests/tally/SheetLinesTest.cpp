#include "tally/SheetLines.h"

#include "replay/CPrdInfo.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Date and games (3 and 12) are fixed, so a test varies just names, path and row number; the
// default 7 shows up as C7 and D7 in the formulas.
std::u16string Row(const char16_t* player1, const char16_t* player2, const char16_t* path,
                   const char16_t* rowNumber = u"7") {
    CPrdInfo info;
    info.dateTime.SetText(u"2015-01-02 03:04:05");
    info.player1Name.SetText(player1);
    info.player2Name.SetText(player2);
    info.player1Games = 3;
    info.player2Games = 12;
    CCharW row;
    BuildTallyRow(row, info, path, rowNumber);
    return row.GetText();
}

TEST(SheetLinesTest, RowHoldsTheFactsFormulasLinkAndPath) {
    EXPECT_EQ(Row(u"ABC", u"XY", u"/r/a.prd"),
              u"2015-01-02 03:04:05\tABC\t3\t12\tXY\t=IF(C7>D7,1,0)\t=IF(C7<D7,1,0)\t"
              u"=HYPERLINK(\"/r/a.prd\",\"LINK\")\t/r/a.prd");
    EXPECT_EQ(Row(u"", u"", u"/a.prd", kRankMarker),
              u"2015-01-02 03:04:05\t\t3\t12\t\t=IF(C/*★*/>D/*★*/,1,0)\t=IF(C/*★*/<D/*★*/,1,0)\t"
              u"=HYPERLINK(\"/a.prd\",\"LINK\")\t/a.prd");
}

TEST(SheetLinesTest, FooterTotalsAndSharesTheRows) {
    CCharW footer;
    // Two rows put the sums in row 3, which is why the percentages on the next line refer to C3,
    // D3, F3 and G3.
    BuildSheetFooter(footer, 2);
    EXPECT_EQ(std::u16string(footer.GetText()),
              u"\t\t=SUM(C1:C2)\t=SUM(D1:D2)\t\t=SUM(F1:F2)\t=SUM(G1:G2)\r\n"
              u"\t\t=C3/(C3+D3)*100\t=D3/(C3+D3)*100\t\t=F3/(F3+G3)*100\t=G3/(F3+G3)*100");
}

// Names come from replays that other players made; they must stay plain text in their cell.
TEST(SheetLinesTest, NamesAndPathsCannotBecomeFormulasOrNewCells) {
    struct Case {
        const char16_t* name;
        const char16_t* cell;
    };
    // A leading formula sign or quote gains an apostrophe, while a later one stays. Each control
    // character turns into one space, so CR LF gives two. Literals are split after a hex escape
    // because a following A would be read as another hex digit.
    const Case cases[] = {
        {u"=1+1", u"'=1+1"},
        {u"+A", u"'+A"},
        {u"-A", u"'-A"},
        {u"@A", u"'@A"},
        {u"\"A", u"'\"A"},
        {u"＝A", u"'＝A"},
        {u"＋A", u"'＋A"},
        {u"－A", u"'－A"},
        {u"＠A", u"'＠A"},
        {u"A=1", u"A=1"},
        {u"A\tB", u"A B"},
        {u"A\r\nB", u"A  B"},
        {u"\x7F"
         u"A",
         u" A"},
        {u"\t=A", u" =A"},
        {u"'A", u"'A"},
        {u"\x1b]0;X\x07", u" ]0;X "},
        // Name bytes 0x80..0x9F (Shift-JIS lead bytes) stay as they are: spaces would make two
        // players one. A spreadsheet does not act on C1.
        {u"\x83"
         u"A\x82"
         u"A",
         u"\x83"
         u"A\x82"
         u"A"},
        {u"\xa0"
         u"Caf\xe9",
         u"\xa0"
         u"Caf\xe9"},
    };
    for (const Case& c : cases) {
        const std::u16string expected = std::u16string(u"2015-01-02 03:04:05\t") + c.cell +
                                        u"\t3\t12\t" + c.cell +
                                        u"\t=IF(C7>D7,1,0)\t=IF(C7<D7,1,0)\t"
                                        u"=HYPERLINK(\"/a.prd\",\"LINK\")\t/a.prd";
        EXPECT_EQ(Row(c.name, c.name, u"/a.prd"), expected);
    }
}

TEST(SheetLinesTest, APathCannotEndTheLinkTargetOrBreakTheLine) {
    // The quotes are doubled inside the formula's string but stay single in the plain last cell;
    // the line feed becomes a space in both.
    EXPECT_EQ(Row(u"A", u"B", u"/x\",\"y\n.prd"),
              u"2015-01-02 03:04:05\tA\t3\t12\tB\t=IF(C7>D7,1,0)\t=IF(C7<D7,1,0)\t"
              u"=HYPERLINK(\"/x\"\",\"\"y .prd\",\"LINK\")\t/x\",\"y .prd");
}

} // namespace
