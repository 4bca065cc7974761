#pragma once
// How the head-to-head chart groups an opponent's months: by month over up to three years, by
// calendar quarter over up to ten, by calendar year beyond, so that the chart shows a few dozen
// points at most, however many years the replays cover. Periods without a match are left out;
// their place stays empty, as a gap.
#include "analysis/WilsonInterval.h"

#include <string>
#include <vector>

struct MonthRecord;

// A month counted from January of year 0: year * 12 + month - 1.
using MonthNumber = int;

struct PeriodRecord {
    MonthNumber first = 0; // the period's first month
    int matches = 0;
    long long gamesWon = 0;
    long long gamesLost = 0;
    long double gameWinRate = 0; // 0 when no game was played
    RateInterval interval;       // 95 %; 0..1 when no game was played
};

struct RecordPeriods {
    int months = 1; // the length of every period: 1, 3 or 12
    std::vector<PeriodRecord> periods;
};

// The month of "YYYY-MM"; -1 for a text that is no month.
MonthNumber ParseMonth(const std::string& text);
// The length of period for months first..last (both included).
int PeriodMonthsFor(MonthNumber first, MonthNumber last);
// months: one record per month with a match, oldest first (as GroupByMonth gives them).
RecordPeriods GroupIntoPeriods(const std::vector<MonthRecord>& months);
// Whether b is the period just after a, with no period between them.
bool Follows(const RecordPeriods& grouping, const PeriodRecord& a, const PeriodRecord& b);
// The period as a person names it: "2024年3月", "2024年1～3月" or "2024年".
std::u16string PeriodName(const RecordPeriods& grouping, const PeriodRecord& period);
