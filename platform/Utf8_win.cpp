// The conversions of Utf8.h without ICU, giving the same units and bytes.
#include "platform/Utf8.h"

#include "platform/Utf8Substitution.h"

#include <algorithm>

int Utf8ToUtf16(const char* bytes, int byteLength, char16_t* out, int outCapacity) {
    // A negative byteLength means the text runs to its terminating zero.
    const std::string_view given = byteLength < 0
                                       ? std::string_view(bytes)
                                       : std::string_view(bytes, static_cast<size_t>(byteLength));
    const std::u16string text = Utf8ToUtf16Substituting(given);
    // A text of exactly outCapacity units still fits, because out has one more unit for the
    // terminator. The check comes before the copy, so a text that is too long is never written in
    // part.
    if (text.size() > static_cast<size_t>(outCapacity)) {
        out[0] = 0;
        return -1;
    }
    std::copy(text.begin(), text.end(), out);
    out[text.size()] = 0;
    return static_cast<int>(text.size());
}

std::u16string Utf8ToUtf16(std::string_view bytes) {
    return Utf8ToUtf16Substituting(bytes);
}

std::string Utf16ToUtf8(std::u16string_view text) {
    return Utf16ToUtf8Substituting(text);
}
