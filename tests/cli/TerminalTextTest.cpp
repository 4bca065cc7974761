#include "cli/TerminalText.h"

#include <gtest/gtest.h>

namespace {

// Sheet lines on a terminal: the cell tabs stay, a C1 control left in a cell (a replay name's
// byte 0x80..0x9F) is shown as its escape instead of reaching the terminal.
TEST(TerminalTextTest, CellsKeepTheirTabsAndShowC1Escaped) {
    struct Case {
        std::u16string line;
        std::string shown;
    };
    const Case cases[] = {
        {u"A\t1\t2", "A\t1\t2"},
        {u" ]0;pwned \x9b"
         u"2J\t1",
         " ]0;pwned \\x9b2J\t1"},
        {u"\x83"
         u"A\t\t\x82",
         "\\x83A\t\t\\x82"},
        {u"日本\t", "日本\t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerminalCells(c.line), c.shown);
    }
}

} // namespace
