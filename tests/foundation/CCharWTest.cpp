/*
 * Checks a growable UTF-16 text: when it reallocates, how it is built up, cut and searched, and
 * how it formats and reads numbers. Capacities are compared exactly because the growth rules are
 * part of what is promised: plain appends and assignments grow to an exact fit, while a build
 * between BeginBuild and EndBuild grows ahead of need. TextOf copies the text so that contents are
 * compared. Many of the yes-or-no methods answer 0 for yes, the reverse of a bool.
 */
#include "foundation/CCharW.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::u16string TextOf(const CCharW& text) {
    return text.GetText();
}

TEST(CCharW, AppendGrowsToAnExactFitAndKeepsStorageWhenItFits) {
    CCharW text;
    EXPECT_EQ(TextOf(text), u"");
    EXPECT_EQ(text.GetCapacity(), 0);

    text.Append(u"hello");
    // The capacity counts text units only, without the terminator.
    EXPECT_EQ(text.GetCapacity(), 5);

    CCharW roomy(8);
    roomy.Append(u"abc");
    // The address is kept to show that an append which fits does not move the text.
    const char16_t* before = roomy.GetText();
    roomy.Append(u"defgh"); // exactly fills the capacity
    EXPECT_EQ(roomy.GetText(), before);
    EXPECT_EQ(roomy.GetCapacity(), 8);
    roomy.AppendN(u"xyz", 2);
    EXPECT_EQ(TextOf(roomy), u"abcdefghxy");
    EXPECT_EQ(roomy.GetCapacity(), 10);
}

TEST(CCharW, AppendOfItsOwnTextReadsItBeforeReplacingTheStorage) {
    CCharW text(u"abc");
    // The source is the text's own storage, so it has to be read before the larger storage takes
    // its place.
    text.Append(text);
    EXPECT_EQ(TextOf(text), u"abcabc");

    CCharW roomy(20);
    roomy.SetText(u"xy");
    // Here nothing is reallocated, and the copy starts on the source's own terminator. The length
    // must be known beforehand, as a copy that runs until the terminator would no longer find it.
    roomy.Append(roomy.GetText());
    EXPECT_EQ(TextOf(roomy), u"xyxy");
}

TEST(CCharW, SetTextNeverShrinksAndGrowsToTheExactLength) {
    CCharW text(u"abcdef");
    text.SetText(u"ab");
    EXPECT_EQ(TextOf(text), u"ab");
    EXPECT_EQ(text.GetCapacity(), 6);
    text.SetText(u"abcdefghij");
    EXPECT_EQ(text.GetCapacity(), 10);

    text.SetTextN(u"klmnop", 3);
    EXPECT_EQ(TextOf(text), u"klm");
    // The text ends after 2 units, before the count is reached, yet the capacity grows to the 15
    // asked for.
    text.SetTextN(u"qr", 15);
    EXPECT_EQ(TextOf(text), u"qr");
    EXPECT_EQ(text.GetCapacity(), 15);
}

TEST(CCharW, SetUtf8ReplacesInvalidSequences) {
    CCharW text;
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    text.SetUtf8("a\xff"
                 "b\xe6\x97\xa5\xf0\x9f\x98\x80");
    EXPECT_EQ(TextOf(text), u"a\uFFFDb日\U0001F600");
    // The capacity is twice the number of input bytes: 1 + 1 + 1 + 3 + 4 = 10.
    EXPECT_EQ(text.GetCapacity(), 2 * 10);

    text.SetUtf8("\xe6\x97"); // cut-off sequence at the end
    // The two bytes of the unfinished sequence become one replacement character, not two.
    EXPECT_EQ(TextOf(text), u"\uFFFD");
}

// One build: the units reserved, the pieces appended, and the capacity and free room expected
// before EndBuild.
struct BuildCase {
    int reserved;
    std::vector<std::u16string> pieces;
    int capacity;
    int room;
};

class CCharWBuild : public testing::TestWithParam<BuildCase> {};

// When a piece uses up the room or does not fit, the capacity becomes four times the new length.
// Reserving 3 and adding abc gives 4 * 3 = 12 with 9 free; reserving 4 leaves 1 free and does not
// grow. From 0, xy gives 8, and z then leaves 5.
TEST_P(CCharWBuild, RegrowsFourfoldWhenTheRoomReachesZero) {
    const BuildCase& c = GetParam();
    CCharW text;
    text.BeginBuild(c.reserved);
    std::u16string expected;
    for (const std::u16string& piece : c.pieces) {
        text.BuildAppend(piece.c_str());
        expected += piece;
    }
    EXPECT_EQ(text.GetCapacity(), c.capacity);
    EXPECT_EQ(text.GetRoom(), c.room);

    text.EndBuild();
    EXPECT_EQ(TextOf(text), expected);
    // Ending the build sets the capacity to the text's length, whatever was reserved.
    EXPECT_EQ(text.GetCapacity(), static_cast<int>(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CCharWBuild,
                         testing::Values(BuildCase{3, {u"abc"}, 12, 9},
                                         BuildCase{4, {u"abc"}, 4, 1},
                                         BuildCase{2, {u"abc"}, 12, 9},
                                         BuildCase{5, {u"ab", u"cd", u"e"}, 20, 15},
                                         BuildCase{0, {u"", u"xy", u"z"}, 8, 5}));

TEST(CCharW, EndBuildRecordsTheTextLengthEvenWithSpareStorage) {
    CCharW text;
    text.BeginBuild(50);
    text.BuildAppend(u"ab");
    text.BuildAppend(u"\r\n");
    text.EndBuild();
    EXPECT_EQ(TextOf(text), u"ab\r\n");
    EXPECT_EQ(text.GetCapacity(), 4);
}

TEST(CCharW, SetDurationShowsOnlyTheNeededParts) {
    const struct {
        long long hundredths;
        std::u16string text;
    } cases[] = {
        {0, u"0秒"},
        {12345, u"2分3秒45"},
        {6000, u"1分"},
        {50, u"0秒50"},
        {360000, u"1時間"},
        {366000, u"1時間1分"},
        {360100, u"1時間0分1秒"},
        {360001, u"1時間0分0秒01"},
        {100, u"1秒"},
    };
    // 12345 hundredths are 123.45 seconds, or 2 minutes 3 seconds 45. Zero parts at the end are
    // left out, but those between shown parts stay: 360100 is an hour and a second and shows 0
    // minutes in between.
    for (const auto& c : cases) {
        CCharW text(u"old");
        text.SetDuration(c.hundredths);
        EXPECT_EQ(TextOf(text), c.text) << c.hundredths;
    }
}

TEST(CCharW, NumberFormatters) {
    const struct {
        void (*append)(CCharW&);
        std::u16string text;
    } cases[] = {
        {[](CCharW& t) { t.AppendDouble2(2.0); }, u"2"},
        {[](CCharW& t) { t.AppendDouble2(0.5); }, u"0.5"},
        {[](CCharW& t) { t.AppendDouble2(3.14159); }, u"3.14"},
        {[](CCharW& t) { t.AppendDouble2(-0.001); }, u"-0"},
        {[](CCharW& t) { t.AppendDouble2(100.0); }, u"100"},
        {[](CCharW& t) { t.AppendDouble(1.5); }, u"1.500000"},
        {[](CCharW& t) { t.AppendIntPadded(7, 2); }, u"07"},
        {[](CCharW& t) { t.AppendIntPadded(-5, 3); }, u"-005"},
        {[](CCharW& t) { t.AppendIntPadded(1234, 2); }, u"1234"},
        {[](CCharW& t) { t.AppendInt(-2147483647 - 1); }, u"-2147483648"},
        {[](CCharW& t) { t.AppendUInt64(18446744073709551615ULL); }, u"18446744073709551615"},
        {[](CCharW& t) { t.AppendDouble(1e300); }, u""}, // longer than the scratch text
    };
    // The leading < shows that the formatters append and do not replace. -0.001 rounds to -0.00
    // and keeps its sign once the zeros are trimmed. Padding counts digits without the sign, so -5
    // at width 3 becomes -005, and a longer number is not cut.
    for (const auto& c : cases) {
        CCharW text(u"<");
        c.append(text);
        EXPECT_EQ(TextOf(text), u"<" + c.text);
    }
    CCharW text(u"old text");
    text.SetInt(-42);
    EXPECT_EQ(TextOf(text), u"-42");
}

TEST(CCharW, TrimDecimalZeros) {
    const struct {
        std::u16string before, after;
    } cases[] = {
        {u"12.50", u"12.5"}, {u"3.00", u"3"},  {u"100.00", u"100"},
        {u"-0.00", u"-0"},   {u"100", u"100"}, {u"0.05", u"0.05"},
    };
    // Zeros go only after a decimal point, so 100 stays whole while 100.00 loses its point as
    // well.
    for (const auto& c : cases) {
        CCharW text(c.before.c_str());
        text.TrimDecimalZeros();
        EXPECT_EQ(TextOf(text), c.after) << std::string(c.before.begin(), c.before.end());
    }
}

TEST(CCharW, CuttingMovesTheTextStartAndKeepsWithinCapacity) {
    CCharW text(u"abcdef");
    const char16_t* start = text.GetText();
    text.SkipChars(2);
    EXPECT_EQ(text.GetText(), start + 2);
    // The 2 skipped units at the front are no longer usable, so they leave the capacity too: 6 -
    // 2.
    EXPECT_EQ(text.GetCapacity(), 4);
    EXPECT_EQ(TextOf(text), u"cdef");

    // A length beyond the end neither changes nor extends the text.
    text.Truncate(100);
    EXPECT_EQ(TextOf(text), u"cdef");
    text.Truncate(3);
    EXPECT_EQ(TextOf(text), u"cde");
    text.DropLast();
    EXPECT_EQ(TextOf(text), u"cd");

    CCharW empty;
    empty.DropLast();
    EXPECT_EQ(TextOf(empty), u"");
}

TEST(CCharW, ToIntAcceptsOnlyAWholeNonNegativeNumber) {
    const struct {
        std::u16string text;
        int base;
        int value;
    } cases[] = {
        {u"", 10, -1},
        {u"-5", 10, -1},
        {u"12a", 10, -1},
        {u" 7", 10, 7},
        {u"+8", 10, 8},
        {u"007", 10, 7},
        {u"7 ", 10, -1},
        {u" ", 10, -1},
        {u"+", 10, -1},
        {u"2147483647", 10, 2147483647},
        {u"99999999999", 10, 2147483647},
        {u"ff", 16, 255},
        {u"0x1F", 16, 31},
        {u"0x", 16, -1},
        {u"1０", 10, -1}, // a full-width digit is no digit
    };
    // -1 stands for failure, so negative input is refused along with text that has no digits, such
    // as a lone sign or 0x. Leading space and a plus are accepted, anything after the digits is
    // not, and too large a value is held at 2147483647.
    for (const auto& c : cases) {
        CCharW text(c.text.c_str());
        EXPECT_EQ(text.ToInt(c.base), c.value) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(CCharW, ComparisonsAndPrefixes) {
    CCharW text(u"Hello");
    EXPECT_EQ(text.Compare(u"Hello"), 0);
    // Compare is held to exactly -1, 0 or 1; for CompareNoCase only the sign is checked.
    EXPECT_EQ(text.Compare(u"Hellp"), -1);
    EXPECT_EQ(text.Compare(u"Hell"), 1);
    EXPECT_EQ(text.Compare(u"Hello!"), -1);
    EXPECT_EQ(text.CompareNoCase(u"hELLO"), 0);
    EXPECT_LT(text.CompareNoCase(u"HELLP"), 0);
    EXPECT_GT(text.CompareNoCase(u"_"), 0); // letters fold to lower case, which sorts after "_"

    // 0 means that the prefix or suffix matches. An empty one matches, and one longer than the
    // text does not.
    EXPECT_EQ(text.StartsWith(u"He"), 0);
    EXPECT_EQ(text.StartsWith(u""), 0);
    EXPECT_NE(text.StartsWith(u"Hello, world"), 0);
    EXPECT_EQ(text.EndsWith(u"llo"), 0);
    EXPECT_EQ(text.EndsWith(u""), 0);
    EXPECT_NE(text.EndsWith(u"Hello!"), 0);
    EXPECT_NE(text.EndsWith(u"xHello"), 0);
}

TEST(CCharW, IsAsciiLetters) {
    EXPECT_EQ(CCharW(u"abcXYZ").IsAsciiLetters(), 0);
    // An empty text counts as no, although it holds no character that is not a letter.
    EXPECT_EQ(CCharW(u"").IsAsciiLetters(), -1);
    EXPECT_EQ(CCharW(u"ab1").IsAsciiLetters(), -1);
    EXPECT_EQ(CCharW(u"ａｂ").IsAsciiLetters(), -1);
}

TEST(CCharW, FindFirstOrLastNonOverlapping) {
    CCharW path(u"a\\b\\c");
    // The second argument picks the first hit with 0 and the last with 1.
    EXPECT_EQ(path.Find(u"\\", 0), 1);
    EXPECT_EQ(path.Find(u"\\", 1), 3);
    EXPECT_EQ(path.Find(u"/", 1), -1);
    EXPECT_EQ(path.Contains(u"b\\"), 0);
    EXPECT_EQ(path.Contains(u"x"), -1);

    CCharW run(u"aaaaa");
    EXPECT_EQ(run.Find(u"aa", 1), 2); // hits at 0 and 2; the overlapping one at 3 is not seen

    // The cut removes the separator found and everything after it; with no hit the text stays as
    // it was.
    EXPECT_EQ(path.CutAt(u"\\", 1), 0);
    EXPECT_EQ(TextOf(path), u"a\\b");
    EXPECT_EQ(path.CutAt(u"/", 0), -1);
    EXPECT_EQ(TextOf(path), u"a\\b");
}

TEST(CCharW, SplitAtWalksThroughLines) {
    CCharW text(u"one\r\ntwo\r\n\r\nlast");
    CCharW head(u"unchanged");
    std::vector<std::u16string> lines;
    // Each successful call moves the part before the separator into head and leaves the rest in
    // text. The call that finds no separator ends the loop, empties head and leaves the last line
    // in text, so a caller has to handle that line itself.
    while (text.SplitAt(u"\r\n", head) == 0) {
        lines.push_back(TextOf(head));
    }
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"one", u"two", u""}));
    EXPECT_EQ(TextOf(text), u"last");
    EXPECT_EQ(TextOf(head), u"");
    // 12 of the 16 units were cut off the front, which leaves a capacity of 4.
    EXPECT_EQ(text.GetCapacity(), 4);

    CCharW other(u"a=b=c");
    EXPECT_EQ(other.SkipPast(u"="), 0);
    EXPECT_EQ(TextOf(other), u"b=c");
    EXPECT_EQ(other.SkipPast(u"#"), -1);
    EXPECT_EQ(TextOf(other), u"b=c");
}

TEST(CCharW, ReplaceAllIsLeftToRightAndNeverRescansInsertedText) {
    const struct {
        std::u16string text, find, repl;
        int result;
        std::u16string after;
    } cases[] = {
        {u"aa", u"a", u"aa", 2, u"aaaa"}, {u"aaa", u"aa", u"b", 1, u"ba"},
        {u"abab", u"ab", u"", 2, u""},    {u"x/*★*/y", u"/*★*/", u"12", 1, u"x12y"},
        {u"abc", u"", u"x", -1, u"abc"},  {u"abc", u"z", u"y", -1, u"abc"},
    };
    // The result is the number of replacements, or -1 when there is none or the text to find is
    // empty. In aa each a becomes aa and the search goes on after it, so it ends at aaaa; in aaa
    // the third a has no partner and stays.
    for (const auto& c : cases) {
        CCharW text(c.text.c_str());
        EXPECT_EQ(text.ReplaceAll(c.find.c_str(), c.repl.c_str()), c.result);
        EXPECT_EQ(TextOf(text), c.after);
    }
}

TEST(CCharW, MakeFileNameSafeReplacesTheNineReservedCharacters) {
    CCharW text(u"a\\b/c:d*e?f\"g<h>i|j");
    // -1 reports that something was replaced, 0 that the name could stay as it was.
    EXPECT_EQ(text.MakeFileNameSafe(), -1);
    EXPECT_EQ(TextOf(text), u"a＼b／c：d＊e？f”g＜h＞i｜j");

    CCharW clean(u"名前 (1).txt");
    EXPECT_EQ(clean.MakeFileNameSafe(), 0);
    EXPECT_EQ(TextOf(clean), u"名前 (1).txt");
}

} // namespace
