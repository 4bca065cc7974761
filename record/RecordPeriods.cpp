/*
 * Gathers monthly records into periods of one, three or twelve months. GroupIntoPeriods parses the
 * months to find their span, takes the period length from it, adds each month to its period and
 * works out the rates last, from the complete sums.
 */
#include "record/RecordPeriods.h"

#include "record/OpponentMonths.h"
#include "record/RecordNumbers.h"

#include <algorithm>

namespace {

constexpr int kMonthsByMonth = 36;
constexpr int kMonthsByQuarter = 120;

// Gives -1 at the first character that is not a digit, so a sign or a space fails too. The text is
// indexed unchecked: the caller makes sure that from + count lies within it.
int Digits(const std::string& text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::u16string Number(int value) {
    return AsciiToUtf16(std::to_string(value));
}

void Finish(PeriodRecord& period) {
    const long long games = period.gamesWon + period.gamesLost;
    if (games > 0)
        period.gameWinRate = static_cast<long double>(period.gamesWon) / games;
    period.interval =
        WilsonInterval(static_cast<uint64_t>(period.gamesWon), static_cast<uint64_t>(games), kZ95);
}

} // namespace

MonthNumber ParseMonth(const std::string& text) {
    if (text.size() != 7 || text[4] != '-')
        return -1;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    if (year < 0 || month < 1 || month > 12)
        return -1;
    return year * 12 + month - 1;
}

// Both ends count: January 2022 to December 2024 is 36 months and stays by month, one month more
// goes to quarters, and from 121 months on the periods are years.
int PeriodMonthsFor(MonthNumber first, MonthNumber last) {
    const int span = last - first + 1;
    return span <= kMonthsByMonth ? 1 : span <= kMonthsByQuarter ? 3 : 12;
}

RecordPeriods GroupIntoPeriods(const std::vector<MonthRecord>& months) {
    RecordPeriods grouping;
    std::vector<MonthNumber> numbers;
    MonthNumber earliest = -1, latest = -1;
    for (const MonthRecord& month : months) {
        numbers.push_back(ParseMonth(month.month));
        // Months come oldest first, so the first readable one is the earliest; the -1 of an
        // unreadable one never raises latest.
        if (numbers.back() >= 0 && earliest < 0)
            earliest = numbers.back();
        latest = std::max(latest, numbers.back());
    }
    if (earliest < 0)
        return grouping;
    grouping.months = PeriodMonthsFor(earliest, latest);
    for (size_t i = 0; i < months.size(); ++i) {
        if (numbers[i] < 0)
            continue;
        // Rounds down to a calendar boundary: May 2024 is 2024 * 12 + 4 = 24292, and less 24292 %
        // 3 = 1 that is 24291, April, where the quarter starts.
        const MonthNumber first = numbers[i] - numbers[i] % grouping.months;
        // Only the newest period is compared, which is enough because the months are in order; out
        // of order, a period would appear twice.
        if (grouping.periods.empty() || grouping.periods.back().first != first)
            grouping.periods.emplace_back().first = first;
        PeriodRecord& period = grouping.periods.back();
        period.matches += months[i].matches;
        period.gamesWon += months[i].gamesWon;
        period.gamesLost += months[i].gamesLost;
    }
    for (PeriodRecord& period : grouping.periods)
        Finish(period);
    return grouping;
}

bool Follows(const RecordPeriods& grouping, const PeriodRecord& a, const PeriodRecord& b) {
    return b.first == a.first + grouping.months;
}

std::u16string PeriodName(const RecordPeriods& grouping, const PeriodRecord& period) {
    const std::u16string year = Number(period.first / 12) + u"年";
    const int month = period.first % 12 + 1;
    if (grouping.months == 12)
        return year;
    if (grouping.months == 1)
        return year + Number(month) + u"月";
    return year + Number(month) + u"～" + Number(month + grouping.months - 1) + u"月";
}
