/*
 * Formats rates with std::to_chars, which ignores the locale, and widens ASCII text to UTF-16 one
 * character at a time.
 */
#include "record/RecordNumbers.h"

#include <charconv>

std::string TwoDecimalPercent(long double rate) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(rate * 100),
                                   std::chars_format::fixed, 2);
    return std::string(buffer, end.ptr);
}

std::u16string AsciiToUtf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}
