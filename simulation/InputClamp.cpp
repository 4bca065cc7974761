/*
 * Reads typed numbers into bounded values, writes values back as field text, and derives the set
 * and thread counts. The integer readers share one parser that works in 64 bits and stops growing
 * just past the 32-bit range, so one caller can clamp its result while another can tell that the
 * number was too large.
 */
#include "simulation/InputClamp.h"

#include "foundation/CCharW.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

size_t SkipBlanks(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

// The ASCII prefix of text; any other character ends the number anyway.
std::string AsciiPrefix(std::u16string_view text) {
    std::string ascii;
    for (char16_t c : text) {
        if (c == 0 || c > 0x7F) {
            break;
        }
        ascii.push_back(static_cast<char>(c));
    }
    return ascii;
}

// The leading integer of text, its magnitude held up to one past the 32-bit range.
int64_t LeadingValue(std::u16string_view text) {
    size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // The cap is 2147483649, one more than the magnitude of INT_MIN, so a capped value is out
        // of range with either sign. It also keeps value * 10 from overflowing on a long run of
        // digits.
        value = std::min<int64_t>(value * 10 + (text[i] - u'0'), int64_t{INT_MAX} + 2);
    }
    return negative ? -value : value;
}

} // namespace

int ReadLeadingInt(std::u16string_view text) {
    return static_cast<int>(std::clamp<int64_t>(LeadingValue(text), INT_MIN, INT_MAX));
}

bool LeadingIntOverflows(std::u16string_view text) {
    const int64_t value = LeadingValue(text);
    return value < INT_MIN || value > INT_MAX;
}

int ReadIntField(std::u16string_view text, int lo, int hi) {
    // The length counts every character, blanks and leading zeros too: 0000000005 is taken as
    // kMaxFieldValue, not 5.
    int value = text.size() >= 10 ? kMaxFieldValue : ReadLeadingInt(text);
    return std::clamp(value, lo, hi);
}

int ReadFirstTo(std::u16string_view text) {
    return std::max(ReadLeadingInt(text), 1);
}

double ReadWinRate(std::u16string_view text) {
    // strtod needs a zero-terminated char string, which a view does not promise.
    std::string ascii = AsciiPrefix(text);
    double value = std::strtod(ascii.c_str(), nullptr);
    // "nan" would pass both bounds and reach the trial as an undefined conversion.
    if (std::isnan(value) || value < 0) {
        return 0;
    }
    return std::min(value, 100.0);
}

std::u16string WinRateText(double percent) {
    CCharW text;
    text.AppendDouble2(percent);
    return text.GetText();
}

std::u16string IntFieldText(int value) {
    CCharW text;
    text.AppendInt(value);
    return text.GetText();
}

int DeriveSetCount(int totalMillions, int firstTo, int matchesPerSet) {
    // For example 1 million games at first to 10 with 100 matches per set gives 1000000 / 10 / 100
    // = 1000 sets. A quotient that truncates to 0 is raised to 1 below.
    int64_t sets =
        int64_t{totalMillions} * 1000000 / std::max(firstTo, 1) / std::max(matchesPerSet, 1);
    return static_cast<int>(std::clamp<int64_t>(sets, 1, kMaxFieldValue));
}

int InitialThreadCount(int value, int processors) {
    // A negative value becomes 0 here and so also takes the processor count.
    int threads = std::clamp(value, 0, kMaxFieldValue);
    if (threads == 0) {
        threads = processors > 0 ? processors : 1;
    }
    return threads;
}
