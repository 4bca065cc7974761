/*
 * Scans a regex pattern once, left to right, and reports the first back reference or count whose
 * run of digits is too long. The scan tracks brackets and braces, because digits matter only
 * straight after a backslash, an opening brace or a comma inside braces.
 */
#include "replay/PatternNumbers.h"

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

size_t DigitsFrom(const std::wstring& pattern, size_t start) {
    size_t end = start;
    while (end < pattern.size() && IsDigit(pattern[end])) {
        ++end;
    }
    return end - start;
}

} // namespace

OversizedNumber FindOversizedNumber(const std::wstring& pattern) {
    bool inBracket = false;
    bool inCount = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        OversizedNumber kind = OversizedNumber::None;
        if (c == L'\\') {
            const bool backReference = i + 1 < pattern.size() && IsDigit(pattern[i + 1]);
            kind = backReference ? OversizedNumber::BackReference : kind;
            // For a back reference i stays on the backslash, so the digit check below starts at i
            // + 1.
            i += backReference ? 0 : 1; // an escaped sign is skipped with its backslash
        } else if (inBracket) {
            inBracket = c != L']';
        } else if (c == L'[') {
            inBracket = true;
        } else if (c == L'{' || (inCount && c == L',')) {
            inCount = true;
            kind = OversizedNumber::Count;
        } else if (c == L'}') {
            inCount = false;
        }
        if (kind != OversizedNumber::None && DigitsFrom(pattern, i + 1) > kMaxPatternNumberDigits) {
            return kind;
        }
    }
    return OversizedNumber::None;
}
