#pragma once
// The pieces of UTF-8 and UTF-16 that the name and text conversions share: surrogates, and one
// code point appended in either form. Safe for any value up to U+10FFFF; callers decide what
// an unpaired surrogate becomes.
#include <cstdint>
#include <string>

inline bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point of a surrogate pair.
inline char32_t PairedPoint(char16_t high, char16_t low) {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00);
}

inline void AppendUtf16Point(std::u16string& text, char32_t point) {
    if (point < 0x10000) {
        text.push_back(static_cast<char16_t>(point));
        return;
    }
    point -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
}

inline void AppendUtf8Point(std::string& bytes, char32_t point) {
    if (point < 0x80) {
        bytes.push_back(static_cast<char>(point));
        return;
    }
    const int length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    static constexpr uint8_t kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    bytes.push_back(static_cast<char>(kLeads[length] | (point >> (6 * (length - 1)))));
    for (int i = length - 2; i >= 0; --i) {
        bytes.push_back(static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F)));
    }
}
