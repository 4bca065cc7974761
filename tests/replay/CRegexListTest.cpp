/*
 * Runs tables of patterns through a compile followed by a match, and checks both the answers and
 * the messages shown on the way. A match answers 0 and anything else -1, while compiling answers
 * 0, -1 on failure, or 1 when the list was compiled already. Because a compiled list refuses
 * another set of patterns, each table row gets a list of its own.
 */
#include "replay/CRegexList.h"

#include "foundation/CCharArrayW.h"
#include "support/CRecordingMessage.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct MatchCase {
    const char16_t* pattern;
    const char16_t* text;
    bool matches;
};

// A pattern has to cover the text from end to end. F(O-|O*)RU takes FO-RU by its first branch and
// FRU by its second with no O at all, but FO-O-RU would need the group twice.
const MatchCase kMatchCases[] = {
    {u"SOLBA|VENTE", u"SOLBA", true},
    {u"SOLBA|VENTE", u"VENTE", true},
    {u"SOLBA|VENTE", u"SOLBAX", false},
    {u"SOLBA|VENTE", u"solba", false},
    {u"F(O-|O*)RU", u"FRU", true},
    {u"F(O-|O*)RU", u"FO-RU", true},
    {u"F(O-|O*)RU", u"FORU", true},
    {u"F(O-|O*)RU", u"FOOORU", true},
    {u"F(O-|O*)RU", u"FO-O-RU", false},
    {u"SOL", u"SOL", true},
    {u"SOL", u"SOLBA", false},
    {u"SOL", u"XSOL", false},
    {u"", u"", true},
    {u"", u"A", false},
    {u"(A+?)B", u"AAB", true},
    {u"(AB)\\1", u"ABAB", true}, // back references still work
    {u"(AB)\\1", u"ABAC", false},
    {u".*(.)\\1.*", u"SOLLBA", true},
    {u".*(.)\\1.*", u"SOLBA", false},
    {u"\u00E9+", u"\u00E9\u00E9", true},
    {u"\U0001F600.", u"\U0001F600X", true},     // a surrogate pair is one character
    {u"(a*)*b", u"aaaaaaaaaaaaaaaa", false},    // would backtrack for seconds
    {u"((a*)*)*b", u"aaaaaaaaaaaaaaaa", false}, // would backtrack for minutes
};

TEST(CRegexListTest, MatchesWholeTextsOnly) {
    for (const MatchCase& c : kMatchCases) {
        CCharArrayW patterns;
        patterns.Add(c.pattern);
        CRecordingMessage messages;
        CRegexList list(&messages);
        ASSERT_EQ(list.Compile(patterns), 0);
        EXPECT_EQ(list.MatchesAny(c.text), c.matches ? 0 : -1);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST(CRegexListTest, TriesEveryPatternAndAnswersNoWhenEmptyOrNotCompiled) {
    CRegexList notCompiled(nullptr);
    EXPECT_EQ(notCompiled.MatchesAny(u""), -1);

    CCharArrayW none;
    CRegexList empty(nullptr);
    EXPECT_EQ(empty.Compile(none), 0);
    EXPECT_EQ(empty.MatchesAny(u""), -1);

    CCharArrayW two;
    two.Add(u"A+");
    two.Add(u"B+");
    CRegexList list(nullptr);
    ASSERT_EQ(list.Compile(two), 0);
    // The second pattern is the one that matches, yet the answer is 0: it means yes and is not an
    // index.
    EXPECT_EQ(list.MatchesAny(u"BB"), 0);
    // A+ covers only the first letter and B+ only the last, so neither covers the whole text.
    EXPECT_EQ(list.MatchesAny(u"AB"), -1);
    EXPECT_EQ(list.Compile(two), 1) << "a compiled list stays as it is";
}

struct FailureCase {
    const char16_t* pattern;
    const char16_t* reason;
};

const FailureCase kFailureCases[] = {
    {u"(AB", u"() の対応が怪しいです"},
    {u"AB)", u"() の対応が怪しいです"},
    {u"[AB", u"[] の対応が怪しいです"},
    {u"A{2,1}", u"{} の中の数が怪しいです"},
    {u"[b-a]", u"- の前後の文字の順序とかが怪しいです"},
    {u"A{2", u"{} の対応が怪しいです"},
    {u"A\\", u"エスケープが怪しいです"},
    {u"(A)\\2", u"前方参照が怪しいです"},
    {u"[[.xx.]]", u"照合できない要素名があるっぽいです"},
    // back references whose search could run for seconds or more on a 16-letter name
    {u"((a*)*)\\xFF6(a+)=======\\1", u"なんか複合しすぎだと怒られました"},
    {u"(a|a|a)+\\1x", u"なんか複合しすぎだと怒られました"},
    {u"(a*)a*a*a*a*\\1x", u"なんか複合しすぎだと怒られました"},
    {u"((a*)*)\\1(", u"() の対応が怪しいです"}, // a syntax error keeps its own reason
};

TEST(CRegexListTest, ReportsAPatternThatDoesNotCompileWithItsReason) {
    for (const FailureCase& c : kFailureCases) {
        CCharArrayW patterns;
        // A good pattern goes first, so the failure strikes when the list already holds something
        // that must be dropped again.
        patterns.Add(u"OK");
        patterns.Add(c.pattern);
        CRecordingMessage messages;
        CRegexList list(&messages);
        EXPECT_EQ(list.Compile(patterns), -1) << "case " << (&c - kFailureCases);
        // One message for the whole call; the ASSERT also guards the access to shown[0] below.
        ASSERT_EQ(messages.shown.size(), 1u);
        // The message has three lines: a fixed headline, the pattern as it was given, and the
        // reason.
        EXPECT_EQ(messages.shown[0], std::u16string(u"正規表現の処理に失敗しました\r\n") +
                                         c.pattern + u"\r\n" + c.reason);
        EXPECT_FALSE(list.IsCompiled());
        EXPECT_EQ(list.MatchesAny(u"OK"), -1) << "patterns compiled before the failure are freed";
    }
}

} // namespace
