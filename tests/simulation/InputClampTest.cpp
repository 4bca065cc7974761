/*
 * Checks how typed field text becomes bounded numbers, with table rows of text and expected
 * result. Readers take the number at the front of the text, ignore what follows and clamp it, so
 * bad input gives a usable value instead of an error.
 */
#include "simulation/InputClamp.h"

#include <gtest/gtest.h>

namespace {

// Text without a leading integer reads as 0 before clamping: "abc" with bounds from 1 gives 1, the
// empty text with bounds from 0 gives 0.
TEST(InputClampTest, IntegerFieldsFollowTheLeadingIntegerAndTheirBounds) {
    const struct {
        const char16_t* text;
        int lo;
        int hi;
        int value;
    } kCases[] = {
        {u"200", 1, kMaxFieldValue, 200},
        {u"  -3", 1, kMaxFieldValue, 1},
        {u"0", 0, 99, 0},
        {u"150", 1, 100, 100},
        {u"2.5", 1, kMaxFieldValue, 2},
        {u"abc", 1, kMaxFieldValue, 1},
        {u"", 0, kMaxFieldValue, 0},
        {u"+42x", 1, kMaxFieldValue, 42},
        {u"12345678901", 1, kMaxFieldValue, kMaxFieldValue},
        {u"0000000005", 1, kMaxFieldValue, kMaxFieldValue}, // ten characters count as the maximum
        {u"999999999", 1, kMaxFieldValue, kMaxFieldValue},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ReadIntField(c.text, c.lo, c.hi), c.value);
    }
}

TEST(InputClampTest, FirstToIsAtLeastOneWithoutUpperBound) {
    EXPECT_EQ(ReadFirstTo(u"0"), 1);
    EXPECT_EQ(ReadFirstTo(u""), 1);
    EXPECT_EQ(ReadFirstTo(u"-7"), 1);
    EXPECT_EQ(ReadFirstTo(u"1000"), 1000);
    // Saturates at the largest int, not at kMaxFieldValue.
    EXPECT_EQ(ReadFirstTo(u"99999999999999"), 2147483647);
}

TEST(InputClampTest, OverflowIsToldApartFromTheLargestValue) {
    // Overflow goes by value, not length: leading zeros before 12 do not count. The smallest int
    // is written as a subtraction because 2147483648 does not fit an int.
    const struct {
        const char16_t* text;
        int value;
        bool overflows;
    } kCases[] = {
        {u"2147483647", 2147483647, false},
        {u"2147483648", 2147483647, true},
        {u"10999999999", 2147483647, true},
        {u"-2147483648", -2147483647 - 1, false},
        {u"-2147483649", -2147483647 - 1, true},
        {u" +00000000000000000012x", 12, false},
        {u"", 0, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ReadLeadingInt(c.text), c.value);
        EXPECT_EQ(LeadingIntOverflows(c.text), c.overflows);
    }
}

TEST(InputClampTest, WinRateIsClampedToAPercentage) {
    const struct {
        const char16_t* text;
        double value;
        const char16_t* shown;
    } kCases[] = {
        {u"150", 100, u"100"},         {u"abc", 0, u"0"},          {u"-5", 0, u"0"},
        {u"33.333", 33.333, u"33.33"}, {u"33.5％", 33.5, u"33.5"}, {u"nan", 0, u"0"},
        {u" 12e1", 100, u"100"},
    };
    for (const auto& c : kCases) {
        // The value keeps its precision and only the text is rounded: 33.333 shows as 33.33.
        // Exponents are read, so 12e1 is 120 and clamps to 100.
        double value = ReadWinRate(c.text);
        EXPECT_DOUBLE_EQ(value, c.value);
        EXPECT_EQ(WinRateText(value), std::u16string(c.shown));
    }
}

TEST(InputClampTest, FixedTotalGivesTheSetCountWithoutOverflow) {
    // The total is in millions: 100,000,000 games / (10 x 200) = 50000 sets.
    EXPECT_EQ(DeriveSetCount(100, 10, 200), 50000);
    EXPECT_EQ(DeriveSetCount(1, 1000, 999999999), 1) << "a result of 0 runs one set";
    EXPECT_EQ(DeriveSetCount(3000, 10, 200), 1500000) << "3000 million games pass 2^31";
    EXPECT_EQ(DeriveSetCount(999999999, 1, 1), kMaxFieldValue);
}

TEST(InputClampTest, ThreadFieldFallsBackToTheProcessorCount) {
    EXPECT_EQ(InitialThreadCount(-1, 8), 8);
    // Even a processor count of 0 gives one thread.
    EXPECT_EQ(InitialThreadCount(0, 0), 1);
    EXPECT_EQ(InitialThreadCount(3, 8), 3);
}

} // namespace
