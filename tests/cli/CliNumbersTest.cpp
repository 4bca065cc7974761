/*
 * Holds the two number readers to tables of text and expected value, where nullopt means refused.
 * The whole text has to be the number: spaces, a decimal comma or a second sign refuse it. The
 * readers differ on huge input: a whole number saturates, while a decimal such as 1e999 is
 * refused.
 */
#include "cli/CliNumbers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(CliNumbersTest, AWholeNumberIsReadByItsValue) {
    // Saturation stops at -INT64_MAX on the negative side, not at INT64_MIN, so negating a result
    // cannot overflow.
    const struct {
        const char* text;
        std::optional<int64_t> value;
    } kCases[] = {
        {"5", 5},
        {"0000000005", 5},
        {"+0000000000000000000000002", 2},
        {"-1000000000", -1000000000},
        {"-0", 0},
        {"9223372036854775807", INT64_MAX},
        {"99999999999999999999999", INT64_MAX}, // saturates: still out of every range
        {"-99999999999999999999999", -INT64_MAX},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"33,5", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"５", std::nullopt},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ReadWholeNumber(c.text), c.value) << c.text;
    }
}

TEST(CliNumbersTest, ADecimalNumberIsReadByItsValue) {
    // The expected values, such as 33.5 and -2.5, are exact in binary, so they can be compared
    // with plain equality.
    const struct {
        const char* text;
        std::optional<double> value;
    } kCases[] = {
        {"33", 33.0},
        {"0033.50", 33.5},
        {"+33.5", 33.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e2", 100.0},
        {"-0", 0.0},
        {"-2.5", -2.5},
        {"", std::nullopt},
        {"+-5", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", std::nullopt},
        {"0x1p3", std::nullopt},
        {"33,5", std::nullopt},
        {" 33", std::nullopt},
        {"33.5.1", std::nullopt},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ReadDecimalNumber(c.text), c.value) << c.text;
    }
    // -0.0 == 0.0 holds, so the table cannot tell the two apart; the sign bit can.
    EXPECT_FALSE(std::signbit(*ReadDecimalNumber("-0"))) << "-0 is 0";
}

} // namespace
