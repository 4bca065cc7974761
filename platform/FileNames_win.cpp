// Windows names are UTF-16, with any unit sequence NTFS allows, unpaired surrogates included.
// Their bytes are the generalised UTF-8 of the units: a surrogate pair is one 4-byte sequence,
// an unpaired surrogate the 3-byte sequence of its own value. Text to bytes to text therefore
// gives every name back. Bytes that are no such sequence (no system call gives them here) still
// become escape units, as on other systems, so that no byte is ever lost from a text.
#include "platform/FileNames.h"

#include "platform/CodePoints.h"

#include <cstdint>

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kEscapeBase = 0xDC00;

// As UTF-8, except that a 3-byte sequence may carry a surrogate's value.
int DecodeSequence(std::string_view bytes, char32_t& point) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    const int length = lead >= 0xF8   ? 0
                       : lead >= 0xF0 ? 4
                       : lead >= 0xE0 ? 3
                       : lead >= 0xC0 ? 2
                                      : 0;
    if (length == 0 || bytes.size() < static_cast<size_t>(length)) {
        return 0;
    }
    point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(static_cast<size_t>(i)) & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (byte(static_cast<size_t>(i)) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return point < kSmallest[length] || point > 0x10FFFF ? 0 : length;
}

} // namespace

std::u16string FileNameToText(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        char32_t point = 0;
        const int length = DecodeSequence(bytes, point);
        if (length == 0) {
            text.push_back(static_cast<char16_t>(kEscapeBase + static_cast<uint8_t>(bytes[0])));
            bytes.remove_prefix(1);
            continue;
        }
        AppendUtf16Point(text, point);
        bytes.remove_prefix(static_cast<size_t>(length));
    }
    return text;
}

std::string TextToFileName(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8Point(bytes, PairedPoint(unit, text[i + 1]));
            ++i;
        } else {
            AppendUtf8Point(bytes, unit);
        }
    }
    return bytes;
}

// Every unpaired surrogate is no text. A high surrogate at the very end is kept: the text may be
// a piece whose pair goes on in the next one.
void ShowEscapedBytes(std::u16string& text, char16_t before) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const char16_t previous = i > 0 ? text[i - 1] : before;
        const bool pairedLow = IsLowSurrogate(unit) && IsHighSurrogate(previous);
        const bool pairedHigh =
            IsHighSurrogate(unit) && (i + 1 == text.size() || IsLowSurrogate(text[i + 1]));
        if ((IsLowSurrogate(unit) && !pairedLow) || (IsHighSurrogate(unit) && !pairedHigh)) {
            text[i] = kReplacement;
        }
    }
}

std::u16string ShownFileName(std::u16string_view name) {
    std::u16string shown(name);
    ShowEscapedBytes(shown);
    return shown;
}
