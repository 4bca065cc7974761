#pragma once
// File names between the file system's bytes and UTF-16 text, losslessly: a byte that is not
// part of valid UTF-8 becomes the lone surrogate U+DC80..U+DCFF of its value (the surrogate
// escape) and turns back into that byte, so a name read from a folder always opens again.
// Escaped bytes are no text: where a name is shown or written into a file, ShowEscapedBytes
// puts U+FFFD in their place.
#include <string>
#include <string_view>

std::u16string FileNameToText(std::string_view bytes);
std::string TextToFileName(std::u16string_view text);

// Whether unit is an escaped byte when it does not follow a high surrogate.
constexpr bool IsEscapeUnit(char16_t unit) {
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

// Replaces each escaped byte of text by U+FFFD; before is the unit that precedes text (0 when
// none), so that a surrogate pair cut at the start of text is kept.
void ShowEscapedBytes(std::u16string& text, char16_t before = 0);
std::u16string ShownFileName(std::u16string_view name);
