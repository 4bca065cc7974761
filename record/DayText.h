#pragma once
// The days that bound the head-to-head table, as they are typed.
#include <string_view>

// Whether text is a day as "YYYY-MM-DD" (digits and dashes in their places).
bool IsDayText(std::string_view text);
