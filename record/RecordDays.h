#pragma once
// The days that bound the head-to-head table: as they are typed, and as they are applied.
#include <string_view>

struct RecordFilter;

// Whether text is a day as "YYYY-MM-DD" (digits and dashes in their places).
bool IsDayText(std::string_view text);
// Whether a replay played at played ("YYYY-MM-DD hh:mm:ss") lies within the filter's days.
bool PlayedWithin(std::string_view played, const RecordFilter& filter);
