#pragma once
// Text from outside (file names, names in replays, command-line words) on its way to a terminal
// or a text file: a control character could move the cursor, retitle or clear the terminal, or
// start an escape sequence (ESC, or the C1 introducer U+009B), so each is shown instead.
#include <string>
#include <string_view>

// Whether c is a control character: C0 (U+0000..U+001F), DEL (U+007F) or C1 (U+0080..U+009F).
constexpr bool IsControlCharacter(char16_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// text with every control character, line breaks included, written as "\x" and two lower-case
// hex digits (ESC as \x1b, U+009B as \x9b); everything else unchanged.
std::u16string VisibleText(std::u16string_view text);
