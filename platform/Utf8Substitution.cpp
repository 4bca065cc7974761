/*
 * Converts between UTF-8 and UTF-16 one code point at a time, putting U+FFFD in place of
 * ill-formed input instead of failing. Towards UTF-16, a loop cuts off the front of the input as
 * many bytes as DecodeOne took, and RuleOf judges each sequence by its first byte. Towards UTF-8,
 * surrogates are joined in pairs before encoding.
 */
#include "platform/Utf8Substitution.h"

#include "platform/CodePoints.h"

#include <cstdint>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

struct LeadRule {
    int length;  // bytes in the sequence; 0 when the byte starts none
    uint8_t low; // the range of the second byte
    uint8_t high;
};

// The well-formed sequences, by their first byte.
LeadRule RuleOf(uint8_t lead) {
    // C0 and C1 could only start overlong forms, so they fall through to length 0, as do
    // continuation bytes and F5 and above.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    // The narrowed second byte shuts out overlong forms after E0 and F0, surrogates after ED, and
    // points above U+10FFFF after F4.
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// Decodes the sequence at the start of bytes: its code point, or U+FFFD for its maximal
// ill-formed part; the number of bytes taken either way.
size_t DecodeOne(std::string_view bytes, char32_t& point) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    if (byte(0) < 0x80) {
        point = byte(0);
        return 1;
    }
    const LeadRule rule = RuleOf(byte(0));
    point = kReplacement;
    if (rule.length == 0) {
        return 1;
    }
    // Keeps the payload bits of the lead: length 3 gives the mask 0x0F, so E2 82 AC builds 0x2,
    // 0x82, 0x20AC.
    char32_t value = byte(0) & (0x7F >> rule.length);
    for (size_t i = 1; i < static_cast<size_t>(rule.length); ++i) {
        const uint8_t low = i == 1 ? rule.low : 0x80;
        const uint8_t high = i == 1 ? rule.high : 0xBF;
        if (i >= bytes.size() || byte(i) < low || byte(i) > high) {
            // The byte that broke the sequence is left for the next call: E2 82 41 takes two bytes
            // for one U+FFFD, then 41 decodes as "A".
            return i;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    point = value;
    return static_cast<size_t>(rule.length);
}

} // namespace

std::u16string Utf8ToUtf16Substituting(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t point = 0;
        bytes.remove_prefix(DecodeOne(bytes, point));
        AppendUtf16Point(text, point);
    }
    return text;
}

std::string Utf16ToUtf8Substituting(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8Point(bytes, PairedPoint(unit, text[i + 1]));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8Point(bytes, kReplacement);
        } else {
            AppendUtf8Point(bytes, unit);
        }
    }
    return bytes;
}
