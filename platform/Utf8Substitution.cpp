#include "platform/Utf8Substitution.h"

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
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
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

void AppendPoint(std::u16string& text, char32_t point) {
    if (point < 0x10000) {
        text.push_back(static_cast<char16_t>(point));
        return;
    }
    point -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
}

void AppendUtf8(std::string& bytes, char32_t point) {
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
    char32_t value = byte(0) & (0x7F >> rule.length);
    for (size_t i = 1; i < static_cast<size_t>(rule.length); ++i) {
        const uint8_t low = i == 1 ? rule.low : 0x80;
        const uint8_t high = i == 1 ? rule.high : 0xBF;
        if (i >= bytes.size() || byte(i) < low || byte(i) > high) {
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
        AppendPoint(text, point);
    }
    return text;
}

std::string Utf16ToUtf8Substituting(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(bytes, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(bytes, kReplacement);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}
