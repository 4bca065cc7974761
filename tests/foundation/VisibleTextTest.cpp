/*
 * Checks that VisibleText writes control characters as "\x" and two lower-case hex digits and
 * leaves other text alone. A backslash is not doubled, so a typed "\x1b" looks like an escaped
 * one.
 */
#include "foundation/VisibleText.h"

#include <gtest/gtest.h>

namespace {

TEST(VisibleTextTest, ControlCharactersAreShownAsEscapesAndNothingElseChanges) {
    // The zero character is built by count, since a literal would end at it.
    const struct {
        std::u16string text;
        std::u16string shown;
    } kCases[] = {
        {u"\x1b[2J", u"\\x1b[2J"},
        {u"\x1b]0;title\x07", u"\\x1b]0;title\\x07"},
        {std::u16string(1, u'\0') + u"A", u"\\x00A"},
        {u"A\r\nB\tC", u"A\\x0d\\x0aB\\x09C"},
        {u"\x7f", u"\\x7f"},
        {u"\x80\x9b\x9f", u"\\x80\\x9b\\x9f"},
        // Latin-1 letters, the no-break space and Japanese text are no controls.
        {u"\xa0\xe9 ケルナ ＞∩（＞ヮ＜）q", u"\xa0\xe9 ケルナ ＞∩（＞ヮ＜）q"},
        {u"C:\\dir\\x1b", u"C:\\dir\\x1b"},
        {u"", u""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(VisibleText(c.text), c.shown);
    }
}

} // namespace
