#pragma once
// The one reading of numbers on the command line: a number is taken by its value, whatever its
// length or leading zeros, and a value outside an option's range refuses the command line (the
// window's number boxes clamp; a script must not get a run of other values than it asked for).
#include <cstdint>
#include <optional>
#include <string_view>

// A whole decimal number: an optional sign and digits. Values beyond 64 bits saturate, so that
// they still count as out of any range. Nothing for any other text.
std::optional<int64_t> ReadWholeNumber(std::string_view text);
// A plain decimal number: an optional sign, digits with an optional point, an optional exponent.
// Nothing for hexadecimal, infinity, not-a-number, blanks or a value beyond double's range.
std::optional<double> ReadDecimalNumber(std::string_view text);
