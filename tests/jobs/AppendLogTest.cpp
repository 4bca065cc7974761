/*
 * Checks AppendLog on panes in memory: where each mode puts the text, what a missing pane does,
 * and how a long log is trimmed. A log of more than 15000 characters loses its first 5000 before
 * the new text is added. The length of the new text plays no part in that.
 */
#include "jobs/AppendLog.h"

#include "support/JobFixture.h"

#include <string>

namespace {

struct AppendCase {
    std::u16string before;
    const char16_t* text;
    LogMode mode;
    std::u16string after;
    // The append is given no pane: the log keeps its text.
    bool paneMissing = false;
};

// An empty log gets no line break, and an empty text adds nothing in the modes tried. ReplaceLine
// keeps the last CR LF and replaces only what follows it.
const AppendCase kCases[] = {
    {u"", u"a", NewLine, u"a"},
    {u"", u"a", BlankLine, u"a"},
    {u"", u"a", SameLine, u"a"},
    {u"", u"a", ReplaceLine, u"a"},
    {u"x", u"a", NewLine, u"x\r\na"},
    {u"x", u"a", BlankLine, u"x\r\n\r\na"},
    {u"x", u"a", SameLine, u"xa"},
    {u"x\r\ny", u"a", ReplaceLine, u"x\r\na"},
    {u"x\r\n", u"a", ReplaceLine, u"x\r\na"},
    {u"x", u"", NewLine, u"x"},
    {u"x", u"", BlankLine, u"x"},
    {u"x", u"a", NewLine, u"x", true},
};

class AppendLogTest : public JobFixture {
protected:
    // SameLine adds no break, so an empty log then holds exactly this text.
    void Fill(const std::u16string& text) { AppendLog(&pane, text.c_str(), SameLine); }
};

TEST_F(AppendLogTest, EachModeOnEmptyAndFilledLog) {
    for (const AppendCase& c : kCases) {
        CMemoryLogPane fresh;
        AppendLog(&fresh, c.before.c_str(), SameLine);
        AppendLog(c.paneMissing ? nullptr : &fresh, c.text, c.mode);
        EXPECT_EQ(Utf8(fresh.GetAllText()), Utf8(c.after))
            << "before \"" << Utf8(c.before) << "\" mode " << c.mode
            << (c.paneMissing ? " without a pane" : "");
    }
}

TEST_F(AppendLogTest, LongLogLosesItsFirst5000CharactersBeforeTheAppend) {
    std::u16string head(14000, u'A');
    std::u16string lastLine(999, u'B');
    Fill(head + u"\r\n" + lastLine); // 15001 characters
    AppendLog(&pane, u"C", ReplaceLine);
    // Trimming leaves 9000 of the 14000 A, then ReplaceLine swaps the line of B for the C.
    EXPECT_EQ(pane.GetAllText(), std::u16string(9000, u'A') + u"\r\nC");
}

TEST_F(AppendLogTest, LogOf15000CharactersIsNotTrimmed) {
    Fill(std::u16string(15000, u'A'));
    // Exactly 15000 is still within the limit, and the 3 characters added now do not count.
    AppendLog(&pane, u"C", NewLine);
    EXPECT_EQ(pane.GetAllText(), std::u16string(15000, u'A') + u"\r\nC");
}

TEST_F(AppendLogTest, TextLongerThanTheLimitStaysWhole) {
    Fill(std::u16string(15001, u'A'));
    std::u16string report(20000, u'R');
    AppendLog(&pane, report.c_str(), BlankLine);
    // 15001 less 5000 leaves 10001; the result is 30005 characters long and is not trimmed again.
    EXPECT_EQ(pane.GetAllText(), std::u16string(10001, u'A') + u"\r\n\r\n" + report);
}

} // namespace
