/*
 * Checks how monthly match totals are merged into longer periods and how a chart's axes are
 * stepped. Month records go into GroupIntoPeriods, which takes the period length from the first
 * and last month, and its result is passed on to PeriodName and Follows. Months are compared as
 * plain running numbers from ParseMonth, which the axis marks use too. The tests share no state;
 * two small helpers build their input.
 */
#include "record/RecordPeriods.h"

#include "record/ChartScale.h"
#include "record/OpponentMonths.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

MonthRecord Month(const char* month, long long won, long long lost, int matches = 1) {
    MonthRecord record;
    record.month = month;
    record.matches = matches;
    record.gamesWon = won;
    record.gamesLost = lost;
    return record;
}

// A malformed text gives -1 here without failing, so the case tables must hold well-formed months.
MonthNumber At(const char* month) {
    return ParseMonth(month);
}

} // namespace

TEST(RecordPeriodsTest, TheSpanChoosesMonthsQuartersOrYears) {
    const struct {
        const char* first;
        const char* last;
        // Both end months count: 2024-01 to 2026-12 is 36 months and stays monthly, one more makes
        // quarters. Likewise 120 months are still quarters and 121 become years.
        int months;
    } cases[] = {
        {"2026-03", "2026-03", 1}, {"2024-01", "2026-12", 1},  {"2024-01", "2027-01", 3},
        {"2015-01", "2024-12", 3}, {"2015-01", "2025-01", 12}, {"2010-02", "2024-01", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " .. " + c.last);
        EXPECT_EQ(PeriodMonthsFor(At(c.first), At(c.last)), c.months);
        const RecordPeriods grouping =
            GroupIntoPeriods({Month(c.first, 1, 0), Month(c.last, 0, 1)});
        EXPECT_EQ(grouping.months, c.months);
    }
}

TEST(RecordPeriodsTest, QuartersSumTheirMonthsAndLeaveEmptyQuartersOut) {
    // Over four years: January and March fall in one quarter, December 2024 and January 2025 in
    // two that follow each other; the quarters between hold no match and are no period.
    const RecordPeriods grouping = GroupIntoPeriods({
        Month("2024-01", 3, 1, 2),
        Month("2024-03", 2, 2),
        Month("2024-12", 5, 0),
        Month("2025-01", 0, 0),
        Month("2027-11", 1, 4),
    });
    // The records span 47 months, hence quarters. This and the size are asserted because the
    // indexed checks below rely on them.
    ASSERT_EQ(grouping.months, 3);
    ASSERT_EQ(grouping.periods.size(), 4u);
    const PeriodRecord& first = grouping.periods[0];
    EXPECT_EQ(first.first, At("2024-01"));
    EXPECT_EQ(first.matches, 3);
    EXPECT_EQ(first.gamesWon, 5);
    EXPECT_EQ(first.gamesLost, 3);
    // January and March add up to 5 won and 3 lost, and 5 / 8 = 0.625.
    EXPECT_DOUBLE_EQ(static_cast<double>(first.gameWinRate), 0.625);
    // The interval is that of the quarter's games, not a mean of its months' intervals.
    const RateInterval wilson = WilsonInterval(5, 8, kZ95);
    EXPECT_DOUBLE_EQ(static_cast<double>(first.interval.low), static_cast<double>(wilson.low));
    EXPECT_DOUBLE_EQ(static_cast<double>(first.interval.high), static_cast<double>(wilson.high));
    EXPECT_EQ(grouping.periods[1].first, At("2024-10"));
    EXPECT_EQ(grouping.periods[2].first, At("2025-01"));
    EXPECT_EQ(grouping.periods[3].first, At("2027-10"));
    // Neighbours in the list need not be neighbours in time: the quarter after 2024-01 starts at
    // 2024-04, but the next period held is 2024-10.
    EXPECT_FALSE(Follows(grouping, grouping.periods[0], grouping.periods[1]));
    EXPECT_TRUE(Follows(grouping, grouping.periods[1], grouping.periods[2]));
    EXPECT_FALSE(Follows(grouping, grouping.periods[2], grouping.periods[3]));
    // Drawn nothing-nothing replays: a match, no games, no rate.
    EXPECT_EQ(grouping.periods[2].matches, 1);
    EXPECT_EQ(grouping.periods[2].gameWinRate, 0);
}

TEST(RecordPeriodsTest, PeriodsAreNamedAsPeopleNameThem) {
    const struct {
        std::vector<MonthRecord> months;
        std::u16string name;
    } cases[] = {
        {{Month("2026-03", 1, 0)}, u"2026年3月"},
        {{Month("2020-08", 1, 0), Month("2024-01", 1, 0)}, u"2020年7～9月"},
        {{Month("2009-11", 1, 0), Month("2024-01", 1, 0)}, u"2009年"},
    };
    for (const auto& c : cases) {
        const RecordPeriods grouping = GroupIntoPeriods(c.months);
        ASSERT_FALSE(grouping.periods.empty());
        // The second record only stretches the span: 2020-08 to 2024-01 is 42 months, so August is
        // named by its quarter.
        EXPECT_EQ(PeriodName(grouping, grouping.periods.front()), c.name);
    }
}

TEST(RecordPeriodsTest, MonthTextsThatAreNoMonthsAreRefused) {
    for (const char* text : {"2026-13", "2026-00", "2026/01", "2026-1", "20x6-01", ""})
        EXPECT_EQ(ParseMonth(text), -1) << text;
    // The number is year * 12 + (month - 1), here 1 * 12 + 0, so no valid month can equal the -1
    // of a refusal.
    EXPECT_EQ(ParseMonth("0001-01"), 12);
}

TEST(ChartScaleTest, TimeMarksFallOnCalendarStepsAndStayFew) {
    const struct {
        const char* from;
        const char* to;
        std::vector<std::string> labels;
    } cases[] = {
        {"2026-01", "2026-04", {"2026-01", "2026-02", "2026-03", "2026-04"}},
        {"2025-11", "2026-08", {"2025-11", "2026-01", "2026-03", "2026-05", "2026-07"}},
        {"2024-02", "2026-02", {"2024-07", "2025-01", "2025-07", "2026-01"}},
        // The fifteen years: marks a few years apart, not one per month with games.
        {"2010-02", "2024-01", {"2013", "2016", "2019", "2022"}},
        {"1950-01", "2050-01", {"1960", "1980", "2000", "2020", "2040"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        std::vector<std::string> labels;
        // Lower than every valid month number, so the first mark passes the rising-order check.
        MonthNumber previous = -1;
        // With 6 as the limit, 2010-02 to 2024-01 takes three-year steps: two-year steps would
        // give seven marks, 2012 to 2024.
        for (const AxisMark& mark : MonthAxisMarks(At(c.from), At(c.to), 6)) {
            labels.push_back(mark.label);
            EXPECT_GT(mark.at, previous);
            previous = mark.at;
        }
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(ChartScaleTest, CountStepsAreWholeAndFew) {
    const struct {
        long long highest;
        // The smallest of 1, 2, 5, 10, 20 and so on that reaches the highest count in five steps:
        // 25 fits 5 * 5, while 26 needs 10. A highest count of 0 still gives 1, never a zero step.
        long long step;
    } cases[] = {
        {0, 1}, {1, 1}, {5, 1}, {6, 2}, {25, 5}, {26, 10}, {63, 20}, {1000, 200}, {1001, 500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountStep(c.highest, 5), c.step) << c.highest;
}
