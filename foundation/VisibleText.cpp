/*
 * Copies a text unit by unit, swapping control characters for printable escapes.
 */
#include "foundation/VisibleText.h"

std::u16string VisibleText(std::u16string_view text) {
    static constexpr char16_t kHexDigits[] = u"0123456789abcdef";
    std::u16string shown;
    shown.reserve(text.size());
    for (const char16_t c : text) {
        if (!IsControlCharacter(c)) {
            shown.push_back(c);
            continue;
        }
        shown += u"\\x";
        // No control character is above 0x9F, so two digits are enough.
        shown.push_back(kHexDigits[c >> 4]);
        shown.push_back(kHexDigits[c & 0xF]);
    }
    return shown;
}
