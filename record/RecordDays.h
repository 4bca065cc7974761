#pragma once
// The days that bound the head-to-head table: as they are typed, and as they are applied.
#include <string_view>

struct RecordFilter;

// Whether text is a day of the (Gregorian) calendar as "YYYY-MM-DD": digits and dashes in their
// places, a month 01..12 and a day that month has (February 29 in leap years only).
bool IsDayText(std::string_view text);
// Whether a replay played at played ("YYYY-MM-DD hh:mm:ss") lies within the filter's days.
bool PlayedWithin(std::string_view played, const RecordFilter& filter);
