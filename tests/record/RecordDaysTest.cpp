/*
 * Checks that a text counts as a day when it has the exact form YYYY-MM-DD and names a date the
 * calendar has.
 */
#include "record/RecordDays.h"

#include <gtest/gtest.h>

namespace {

// 2000 is a leap year because 400 divides it, while 1900 is not, so the two February 29ths differ.
TEST(RecordDaysTest, OnlyDaysOfTheCalendarAreDays) {
    const struct {
        const char* text;
        bool isDay;
    } kCases[] = {
        {"2024-01-01", true},  {"2024-12-31", true},  {"2024-02-29", true},  {"2000-02-29", true},
        {"2023-02-28", true},  {"2024-04-30", true},  {"2023-02-29", false}, {"1900-02-29", false},
        {"2024-02-30", false}, {"2024-04-31", false}, {"2024-13-45", false}, {"2024-00-10", false},
        {"2024-01-00", false}, {"2024-01-32", false}, {"0000-00-00", false}, {"2024-1-01", false},
        {"2024/01/01", false}, {"2024-01-0x", false}, {"", false},           {"2024-01-011", false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(IsDayText(c.text), c.isDay) << c.text;
    }
}

} // namespace
