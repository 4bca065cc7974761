/*
 * Walks UTF-16 text up to its terminator and joins surrogate pairs.
 */
#include "replay/WideText.h"

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

wchar_t CombineSurrogates(char16_t high, char16_t low) {
    // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return static_cast<wchar_t>(0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
}

} // namespace

std::wstring ToWideCodePoints(const char16_t* text) {
    std::wstring wide;
    for (const char16_t* p = text; *p != 0; ++p) {
        // Reading p[1] stays in bounds: after a final high surrogate it is the terminator.
        if (IsHighSurrogate(p[0]) && IsLowSurrogate(p[1])) {
            wide.push_back(CombineSurrogates(p[0], p[1]));
            ++p;
        } else {
            wide.push_back(static_cast<wchar_t>(*p));
        }
    }
    return wide;
}
