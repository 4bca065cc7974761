/*
 * Checks the UTF-8 and UTF-16 conversions both ways, with U+FFFD for malformed input, and the form
 * bounded by a buffer.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Utf8, ConvertsBothWaysWithReplacementCharacters) {
    const struct {
        std::string bytes;
        std::u16string text;
    } roundTrips[] = {
        {"", u""},
        {"plain", u"plain"},
        {"\xe3\x83\x90\xe3\x83\x9f\xe3\x83\xa5\xe3\x83\xa9", u"バミュラ"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},
    };
    for (const auto& c : roundTrips) {
        EXPECT_EQ(Utf8ToUtf16(c.bytes), c.text);
        EXPECT_EQ(Utf16ToUtf8(c.text), c.bytes);
    }
    // The byte C3 wants a continuation byte and gets '(', so it alone becomes U+FFFD and the '('
    // survives.
    EXPECT_EQ(Utf8ToUtf16(std::string("a\xc3(b\xff")), u"a\uFFFD(b\uFFFD");
    const char16_t lone[] = {u'x', 0xD800, u'y', 0};
    EXPECT_EQ(Utf16ToUtf8(lone), "x\xef\xbf\xbdy");
}

TEST(Utf8, RefusesAResultLongerThanTheBuffer) {
    char16_t out[4] = {u'z', u'z', u'z', u'z'};
    EXPECT_EQ(Utf8ToUtf16("abc", 3, out, 3), 3);
    EXPECT_EQ(std::u16string(out), u"abc");
    // The limit leaves out the terminator: three units fit in out[4], and a refusal empties the
    // buffer.
    EXPECT_EQ(Utf8ToUtf16("abcd", 4, out, 3), -1);
    EXPECT_EQ(out[0], 0);
}

} // namespace
