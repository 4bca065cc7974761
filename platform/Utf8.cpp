/*
 * Converts text through ICU, putting the replacement character in place of malformed input. The
 * string versions size their own buffers and return an empty text on failure.
 */
#include "platform/Utf8.h"

#include <unicode/ustring.h>

namespace {
constexpr UChar32 kReplacement = 0xFFFD;
}

int Utf8ToUtf16(const char* bytes, int byteLength, char16_t* out, int outCapacity) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t written = 0;
    // The terminator's place is offered as room too. With outCapacity 4, a text of 5 units fills
    // it and ICU only warns, so the check of written against outCapacity catches it.
    u_strFromUTF8WithSub(out, outCapacity + 1, &written, bytes, byteLength, kReplacement, nullptr,
                         &status);
    if (U_FAILURE(status) || written > outCapacity) {
        out[0] = 0;
        return -1;
    }
    out[written] = 0;
    return written;
}

std::u16string Utf8ToUtf16(std::string_view bytes) {
    // Every UTF-8 byte yields at most one UTF-16 unit, so the byte count is always enough room.
    std::u16string text(bytes.size(), u'\0');
    int written = Utf8ToUtf16(bytes.data(), static_cast<int>(bytes.size()), text.data(),
                              static_cast<int>(text.size()));
    text.resize(written < 0 ? 0 : written);
    return text;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    const int32_t length = static_cast<int32_t>(text.size());
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = 0;
    // This first call has no buffer and only measures, so the overflow status is the expected
    // answer. The second call fills exactly that size; the missing terminator is just a warning.
    u_strToUTF8WithSub(nullptr, 0, &needed, text.data(), length, kReplacement, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return {};
    }
    std::string bytes(needed, '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(bytes.data(), needed, &needed, text.data(), length, kReplacement, nullptr,
                       &status);
    if (U_FAILURE(status)) {
        return {};
    }
    return bytes;
}
