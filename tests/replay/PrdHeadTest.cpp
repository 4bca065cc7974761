/*
 * Builds replay heads in memory, changes single bytes and checks what the decoder makes of them.
 * The cases cover the decoded facts, the limits of the date and name fields, and the order in
 * which faults are reported. No file is involved, so a failure here points at the decoding and not
 * at the reading.
 */
#include "replay/PrdHead.h"

#include "replay/CPrdInfo.h"
#include "support/ReplayBytes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::u16string Text(const CCharW& text) {
    return text.GetText();
}

// For an empty vector data() may be null, so the decoder has to judge the size before it touches a
// byte.
PrdHeadCheck Decode(const std::vector<unsigned char>& bytes, CPrdInfo& info) {
    return DecodePrdHead(bytes.data(), bytes.size(), info);
}

TEST(PrdHeadTest, DecodesTheFactsOfAMatch) {
    CPrdInfo info;
    ASSERT_EQ(Decode(MakeReplayBytes(ReplayFacts{}), info), PrdHeadCheck::Ok);
    EXPECT_EQ(Text(info.dateTime), u"2015-01-02 03:04:05");
    EXPECT_EQ(Text(info.player1Name), u"ABC");
    EXPECT_EQ(Text(info.player2Name), u"XY");
    EXPECT_EQ(info.player1Games, 3);
    EXPECT_EQ(info.player2Games, 1);
}

TEST(PrdHeadTest, AcceptsEveryDateByteUpTo99WithoutFurtherRangeChecks) {
    ReplayFacts facts;
    facts.date[0] = 99;
    facts.date[1] = 0;
    facts.date[2] = 31;
    facts.date[3] = 75;
    facts.date[4] = 99;
    facts.date[5] = 60;
    facts.player1Games = 255;
    facts.player2Games = 0;
    CPrdInfo info;
    ASSERT_EQ(Decode(MakeReplayBytes(facts), info), PrdHeadCheck::Ok);
    // Each byte is printed as two digits, with 20 put before the year: 99 gives 2099 and month 0
    // gives 00. The largest value that fits two digits is 99.
    EXPECT_EQ(Text(info.dateTime), u"2099-00-31 75:99:60");
    EXPECT_EQ(info.player1Games, 255);
}

TEST(PrdHeadTest, RefusesADateByteAbove99AtEachPosition) {
    for (int position = 0; position < 6; ++position) {
        // 100 is the first refused value and 255 the largest a byte holds; taken as a signed char,
        // 255 would be -1 and slip under the limit.
        for (unsigned char value : {100, 255}) {
            ReplayFacts facts;
            facts.date[position] = value;
            CPrdInfo info;
            EXPECT_EQ(Decode(MakeReplayBytes(facts), info), PrdHeadCheck::BadDate)
                << "date byte " << position << " = " << int(value);
        }
    }
}

TEST(PrdHeadTest, NameFieldsEndAtTheFirstZeroOrAfterSixteenBytes) {
    ReplayFacts facts;
    // The letters fill offsets 80 to 95, and offset 96 already belongs to the second name, so only
    // the field's length can end this one.
    facts.player1Name = "ABCDEFGHIJKLMNOP"; // 16 bytes, no terminator
    facts.player2Name = "";
    CPrdInfo info;
    ASSERT_EQ(Decode(MakeReplayBytes(facts), info), PrdHeadCheck::Ok);
    EXPECT_EQ(Text(info.player1Name), u"ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Text(info.player2Name), u"");
}

TEST(PrdHeadTest, HighNameBytesBecomeTheCharactersOfTheSameCode) {
    ReplayFacts facts;
    // Where char is signed these bytes are negative, and widening them directly would turn 0x80
    // into 0xFF80 instead of 0x0080.
    facts.player1Name = "\x80\xE9\xFF";
    CPrdInfo info;
    ASSERT_EQ(Decode(MakeReplayBytes(facts), info), PrdHeadCheck::Ok);
    EXPECT_EQ(Text(info.player1Name), u"\u0080\u00E9\u00FF");
}

TEST(PrdHeadTest, ChecksLengthThenMagicThenDate) {
    struct Case {
        const char* what;
        int size;
        unsigned char magic0, magic1, year;
        PrdHeadCheck expected;
    };
    // Rows with two faults fix the order: the one checked first must be the one reported.
    const Case cases[] = {
        {"111 bytes with magic", 111, 'S', 'P', 15, PrdHeadCheck::TooShort},
        {"short beats bad magic", 0, 's', 'p', 15, PrdHeadCheck::TooShort},
        {"lower-case magic", 112, 's', 'p', 15, PrdHeadCheck::NotReplay},
        {"swapped magic", 112, 'P', 'S', 15, PrdHeadCheck::NotReplay},
        {"bad magic beats bad date", 112, 'S', 'Q', 100, PrdHeadCheck::NotReplay},
    };
    for (const Case& c : cases) {
        ReplayFacts facts;
        facts.date[0] = c.year;
        std::vector<unsigned char> bytes = MakeReplayBytes(facts);
        // Patched while the head still has its 112 bytes; after the resize to 0 there would be no
        // bytes[0] to write to.
        bytes[0] = c.magic0;
        bytes[1] = c.magic1;
        bytes.resize(c.size);
        CPrdInfo info;
        // A games byte decodes to 0 to 255, so -7 can only survive if the decoder did not write
        // the field.
        info.player1Games = -7;
        EXPECT_EQ(Decode(bytes, info), c.expected) << c.what;
        EXPECT_EQ(info.player1Games, -7) << c.what << ": info must stay untouched";
    }
}

} // namespace
