/*
 * Checks which of a replay's two names is held against the pattern, and that a broken pattern
 * never filters a file out. The list is handed over uncompiled together with the pattern text, and
 * problems come back through patternError, apart from the pass or skip result.
 */
#include "replay/NameFilter.h"

#include "replay/CPrdInfo.h"
#include "replay/CRegexList.h"
#include "support/CRecordingMessage.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char16_t* pattern;
    int field;
    const char16_t* player1;
    const char16_t* player2;
    int expected; // 0 passes, 1 skipped
};

// The pattern .* would match both names, so the 1 in the last two rows comes from the field value
// alone.
const FilterCase kFilterCases[] = {
    {u"SOLBA|VENTE", Player1, u"VENTE", u"X", 0},
    {u"SOLBA|VENTE", Player1, u"X", u"VENTE", 1},
    {u"SOLBA|VENTE", Player2, u"X", u"VENTE", 0},
    {u"SOLBA|VENTE", Player2, u"VENTE", u"X", 1},
    {u"SOLBA|VENTE", Either, u"X", u"SOLBA", 0},
    {u"SOLBA|VENTE", Either, u"SOLBA", u"X", 0},
    {u"SOLBA|VENTE", Either, u"X", u"Y", 1},
    {u"", Player1, u"", u"SOLBA", 0},
    {u"", Player1, u"SOLBA", u"", 1},
    {u".*", 3, u"A", u"B", 1},
    {u".*", -1, u"A", u"B", 1},
};

TEST(NameFilterTest, TestsTheChosenName) {
    for (const FilterCase& c : kFilterCases) {
        CPrdInfo info;
        info.player1Name.SetText(c.player1);
        info.player2Name.SetText(c.player2);
        CRegexList list(nullptr);
        int patternError = 0;
        EXPECT_EQ(PassesNameFilter(list, c.pattern, c.field, info, patternError), c.expected);
        EXPECT_EQ(patternError, 0);
    }
}

TEST(NameFilterTest, ABadPatternLetsTheFileThroughAndIsReportedOnEveryCall) {
    CPrdInfo info;
    CRecordingMessage messages;
    CRegexList list(&messages);
    const char16_t* pattern = u"(AB";
    for (int call = 1; call <= 2; ++call) {
        // Reset for each call, so the 1 below was set by this call. The list is shared by both
        // calls, and the message count must go from 1 to 2.
        int patternError = 0;
        EXPECT_EQ(PassesNameFilter(list, pattern, Player1, info, patternError), 0);
        EXPECT_EQ(patternError, 1);
        EXPECT_EQ(messages.shown.size(), static_cast<size_t>(call));
    }
}

} // namespace
