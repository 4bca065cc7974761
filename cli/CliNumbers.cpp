/*
 * Reads numbers from text strictly: the whole text must be a number, or nothing is returned. Whole
 * numbers too large saturate, while decimals out of range are refused.
 */
#include "cli/CliNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int64_t> ReadWholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        text.remove_prefix(1);
    }
    // The empty check is needed because all_of accepts an empty range, as left by a lone "-".
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    constexpr uint64_t kLargest = std::numeric_limits<int64_t>::max();
    // Capping at the largest positive value keeps the negation below from overflowing;
    // "-9223372036854775808" reads as -9223372036854775807.
    if (error == std::errc::result_out_of_range || magnitude > kLargest) {
        magnitude = kLargest;
    }
    const auto value = static_cast<int64_t>(magnitude);
    return negative ? -value : value;
}

std::optional<double> ReadDecimalNumber(std::string_view text) {
    const bool plus = !text.empty() && text[0] == '+';
    if (plus) {
        text.remove_prefix(1);
    }
    // from_chars takes no plus but does take a minus, so "+-5" must be stopped here. The character
    // set also keeps out "inf" and "nan", which it would accept.
    if (text.empty() || (plus && text[0] == '-') ||
        text.find_first_not_of("-0123456789.eE") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5.2" parses up to the second point, so end falls short and the text is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value + 0.0; // -0 reads as 0
}
