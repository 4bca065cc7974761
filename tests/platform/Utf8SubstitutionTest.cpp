// The written-out conversions that the Windows build uses must give what ICU gives on Linux, unit
// for unit and byte for byte: every sheet, report and log line is made of their results.
#include "platform/Utf8Substitution.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unicode/ustring.h>

namespace {

std::u16string IcuUtf16(const std::string& bytes) {
    std::u16string text(bytes.size() + 1, u'\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &written, bytes.data(),
                         static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
    text.resize(U_SUCCESS(status) ? static_cast<size_t>(written) : 0);
    return text;
}

std::string IcuUtf8(const std::u16string& text) {
    std::string bytes(text.size() * 3 + 1, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(bytes.data(), static_cast<int32_t>(bytes.size()), &written, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    bytes.resize(U_SUCCESS(status) ? static_cast<size_t>(written) : 0);
    return bytes;
}

// Bytes drawn mostly from around the edges of the well-formed ranges, where the rules differ.
std::string RandomBytes(std::mt19937& random) {
    static const unsigned char kEdges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                           0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE,
                                           0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF8, 0xFE, 0xFF};
    std::string bytes(random() % 12, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() % 4 == 0 ? random() % 256
                                                   : kEdges[random() % sizeof kEdges]);
    }
    return bytes;
}

TEST(Utf8Substitution, GivesWhatIcuGivesForAnyBytesAndUnits) {
    std::mt19937 random(20240601);
    for (int i = 0; i < 200000; ++i) {
        const std::string bytes = RandomBytes(random);
        ASSERT_EQ(Utf8ToUtf16Substituting(bytes), IcuUtf16(bytes)) << testing::PrintToString(bytes);
        std::u16string text(random() % 6, u'\0');
        for (char16_t& unit : text) {
            const char16_t kUnits[] = {u'a',   0x7FF,  0x800,  0xD7FF, 0xD800, 0xDBFF,
                                       0xDC00, 0xDFFF, 0xE000, 0xFFFD, 0xFFFF};
            unit = random() % 3 == 0 ? static_cast<char16_t>(random())
                                     : kUnits[random() % (sizeof kUnits / sizeof kUnits[0])];
        }
        ASSERT_EQ(Utf16ToUtf8Substituting(text), IcuUtf8(text));
    }
}

} // namespace
