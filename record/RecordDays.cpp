/*
 * Checks typed days against the calendar and compares match days with them as plain text, which
 * works because zero-padded year, month and day sort in date order.
 */
#include "record/RecordDays.h"

#include "record/RecordFilter.h"

namespace {

constexpr size_t kDayLength = 10;

int DigitsAt(std::string_view text, size_t start, size_t count) {
    int value = 0;
    for (size_t i = start; i < start + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

bool IsDayText(std::string_view text) {
    if (text.size() != kDayLength || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const int year = DigitsAt(text, 0, 4);
    const int month = DigitsAt(text, 5, 2);
    const int day = DigitsAt(text, 8, 2);
    // The month is tested first because DaysInMonth uses month - 1 as an array index.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool PlayedWithin(std::string_view played, const RecordFilter& filter) {
    // Without the cut the upper bound would not be inclusive: "2024-05-31 18:00:00" sorts after
    // "2024-05-31".
    const std::string_view day = played.substr(0, kDayLength);
    return (filter.from.empty() || day >= filter.from) && (filter.to.empty() || day <= filter.to);
}
