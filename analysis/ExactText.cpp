/*
 * Formats numbers as narrow text through the standard library, then widens them to UTF-16 for the
 * report lines.
 */
#include "analysis/ExactText.h"

#include <cstdio>

namespace {

// The formatted texts are ASCII, so widening is a copy.
std::u16string Widen(const char* text) {
    std::u16string wide;
    for (const char* c = text; *c != '\0'; ++c) {
        wide.push_back(static_cast<char16_t>(*c));
    }
    return wide;
}

} // namespace

std::u16string PercentText(long double probability) {
    const long double percent = probability * 100;
    char buffer[64];
    // Six decimals would round a percentage below half of 0.000001 to zero. A probability of 1e-9
    // therefore shows as 1.000000e-07, while a true 0 stays 0.000000.
    if (percent > 0 && percent < 0.0000005L) {
        std::snprintf(buffer, sizeof buffer, "%.6Le", percent);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.6Lf", percent);
    }
    return Widen(buffer);
}

std::u16string DecimalText(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6Lf", value);
    return Widen(buffer);
}

std::u16string RateText(double percent) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", percent);
    std::string text = buffer;
    // Trimming stops at the point, so 100.00 becomes 100 and keeps its own zeros; 33.50 becomes
    // 33.5.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return Widen(text.c_str());
}

std::u16string IntegerText(int64_t value) {
    return Widen(std::to_string(value).c_str());
}
