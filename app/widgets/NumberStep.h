#pragma once
// The arrow-key stepping of a number box: round numbers move by their own leading power of ten
// (300 -> 400, 1200 -> 1300), other numbers by one.
#include <optional>
#include <string>
#include <string_view>

// The new box text after Up (up = true) or Down, or nothing when the key leaves the box alone
// (no leading number, or Up on a text of 10 or more characters).
std::optional<std::u16string> StepNumberText(std::u16string_view text, bool up);
