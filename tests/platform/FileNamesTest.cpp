#include "platform/FileNames.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Names as a file system hands them over, and the text they become.
struct NameCase {
    std::string bytes;
    std::u16string text;
};

TEST(FileNames, EveryNameMapsToTextAndBackToTheSameBytes) {
    const NameCase kCases[] = {
        {"", u""},
        {"plain.prd", u"plain.prd"},
        {"\xe3\x83\xaa\xe3\x83\x97\xe3\x83\xac\xe3\x82\xa4", u"リプレイ"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},
        // リプレイ in Shift-JIS: the ASCII bytes among them stay letters.
        {"\x83\x8a\x83\x76\x83\x8c\x83\x43", u"\xDC83\xDC8A\xDC83v\xDC83\xDC8C\xDC83"
                                             u"C"},
        {"caf\xe9.prd", u"caf\xDCE9.prd"},                 // Latin-1
        {"\xed\xb2\x80", u"\xDCED\xDCB2\xDC80"},           // an encoded escape is no UTF-8
        {"\xc0\xaf", u"\xDCC0\xDCAF"},                     // overlong
        {"\xe3\x83", u"\xDCE3\xDC83"},                     // cut short
        {"\xf4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}, // beyond U+10FFFF
        // F8 to FF lead no sequence, whatever follows them.
        {"\xf8\x90\x80\x80", u"\xDCF8\xDC90\xDC80\xDC80"},
        {"\xf9\x80\x80\x80", u"\xDCF9\xDC80\xDC80\xDC80"},
        {"\xfa\x81\x81\x81", u"\xDCFA\xDC81\xDC81\xDC81"},
        {"\xfb\xbf\xbf\xbf", u"\xDCFB\xDCBF\xDCBF\xDCBF"},
        {"\xfc\x80\x80\x80", u"\xDCFC\xDC80\xDC80\xDC80"},
        {"\xfd\x8f\xbf\xbf", u"\xDCFD\xDC8F\xDCBF\xDCBF"},
        {"\xfe\x80", u"\xDCFE\xDC80"},
        {"\xff", u"\xDCFF"},
        // Shift-JIS with the leads F0 to FC of its user-defined rows.
        {"\xf0\x40\xfc\x9f\x83\x76", u"\xDCF0@\xDCFC\xDC9F\xDC83v"},
    };
    for (const NameCase& c : kCases) {
        EXPECT_EQ(FileNameToText(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(TextToFileName(c.text), c.bytes) << c.bytes;
    }
}

// Every lead byte with every pattern of continuation bytes that could make it a sequence: the
// bytes come back as they were, so no name is lost.
TEST(FileNames, EveryLeadWithContinuationsRoundTrips) {
    const unsigned char kFollowers[] = {0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0x41, 0xC0};
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (unsigned char a : kFollowers) {
            for (unsigned char b : kFollowers) {
                for (unsigned char c : kFollowers) {
                    const std::string bytes{static_cast<char>(lead), static_cast<char>(a),
                                            static_cast<char>(b), static_cast<char>(c)};
                    ASSERT_EQ(TextToFileName(FileNameToText(bytes)), bytes)
                        << std::hex << lead << " " << int(a) << " " << int(b) << " " << int(c);
                }
            }
        }
    }
}

TEST(FileNames, TextThatNoNameGaveBecomesUtf8WithReplacements) {
    const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC10, 0};
    EXPECT_EQ(TextToFileName(lone), "x\xef\xbf\xbdy\xef\xbf\xbd");
}

TEST(FileNames, ShownNamesHaveReplacementCharactersForEscapedBytesOnly) {
    EXPECT_EQ(ShownFileName(FileNameToText("caf\xe9/\x83\x76")), u"caf\uFFFD/\uFFFDv");
    // U+10080 is the pair D800 DC80: its second half is no escaped byte.
    EXPECT_EQ(ShownFileName(u"\U00010080"), u"\U00010080");
    std::u16string cut = u"\xDC80x";
    ShowEscapedBytes(cut, 0xD800);
    EXPECT_EQ(cut, u"\xDC80x");
}

} // namespace
