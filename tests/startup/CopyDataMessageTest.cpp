// The running-copy message: what goes on the wire, what comes back out of it, and which byte
// streams are refused.
#include "startup/CopyDataMessage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Builds just the eight header bytes, lowest byte of each value first: a count of 8 becomes 8, 0,
// 0, 0. A test can then state a count that its body does not keep to.
Bytes Header(uint32_t code, uint32_t byteCount) {
    Bytes bytes;
    for (uint32_t value : {code, byteCount}) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(value >> shift));
        }
    }
    return bytes;
}

CopyDataStatus Decode(const Bytes& bytes, CopyDataMessage& message, size_t& consumed) {
    return DecodeCopyData(bytes.data(), bytes.size(), message, consumed);
}

TEST(CopyDataMessageTest, EncodesCodeCountAndTerminatedUtf16le) {
    // The count covers the text and its two-byte terminator: two characters and the zero make 6
    // bytes, and U+3042 travels as 42 30. An empty text still counts 2.
    const Bytes expected = {4, 0, 0, 0, 6, 0, 0, 0, 'a', 0, 0x42, 0x30, 0, 0};
    EXPECT_EQ(EncodeCopyData(kCopyDataTrayTip, u"aあ"), expected);
    EXPECT_EQ(EncodeCopyData(0, u""), (Bytes{0, 0, 0, 0, 2, 0, 0, 0, 0, 0}));
}

TEST(CopyDataMessageTest, EveryTextComesBackWholeAndOnlyOnceComplete) {
    // The emoji takes two UTF-16 units, and the 70000 letters need a count above 16 bits (140002
    // bytes).
    const std::u16string texts[] = {u"", u"abc", u"▼検索オプション\r\nx", u"\U0001F600 ok",
                                    std::u16string(70000, u'z')};
    for (const std::u16string& text : texts) {
        SCOPED_TRACE(text.size());
        const Bytes bytes = EncodeCopyData(kCopyDataBalloon, text);
        CopyDataMessage message;
        size_t consumed = 0;
        // Nothing at all, one byte short of the header, and one byte short of the whole message.
        for (size_t prefix : {size_t{0}, size_t{7}, bytes.size() - 1}) {
            EXPECT_EQ(DecodeCopyData(bytes.data(), prefix, message, consumed),
                      CopyDataStatus::NeedMore);
        }
        ASSERT_EQ(Decode(bytes, message, consumed), CopyDataStatus::Complete);
        EXPECT_EQ(message.code, kCopyDataBalloon);
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(consumed, bytes.size());
    }
}

// The count, not the zero, decides how much is consumed. The first message takes 8 + 8 = 16 bytes
// although its text ends after one letter; the second takes 8 + 4 = 12 of its 16 bytes.
TEST(CopyDataMessageTest, TextEndsAtItsFirstZeroOrAtTheByteCount) {
    Bytes stopsAtZero = Header(1, 8);
    stopsAtZero.insert(stopsAtZero.end(), {'a', 0, 0, 0, 'b', 0, 'c', 0});
    Bytes noZero = Header(1, 4);
    // The bytes after the count belong to whatever follows; they are not read.
    noZero.insert(noZero.end(), {'x', 0, 'y', 0, 'N', 0, 0, 0});
    CopyDataMessage message;
    size_t consumed = 0;
    ASSERT_EQ(Decode(stopsAtZero, message, consumed), CopyDataStatus::Complete);
    EXPECT_EQ(message.text, u"a");
    EXPECT_EQ(consumed, 16u);
    ASSERT_EQ(Decode(noZero, message, consumed), CopyDataStatus::Complete);
    EXPECT_EQ(message.text, u"xy");
    EXPECT_EQ(consumed, 12u);
}

TEST(CopyDataMessageTest, OddOrOversizedCountsAreRefusedBeforeTheirBytesArrive) {
    // Two odd counts, one even count just above the bound, and the largest value the field can
    // hold.
    const uint32_t counts[] = {1, 3, kCopyDataMaxTextBytes + 2, 0xFFFFFFFFu};
    for (uint32_t count : counts) {
        SCOPED_TRACE(count);
        CopyDataMessage message;
        size_t consumed = 0;
        // Only the header is passed in, so NeedMore here would mean waiting for a body that has to
        // be refused anyway.
        EXPECT_EQ(Decode(Header(0, count), message, consumed), CopyDataStatus::Malformed);
    }
}

TEST(CopyDataMessageTest, TooLongTextIsCutToTheBound) {
    // The bound is in bytes but this is a number of two-byte units, so the text is about twice too
    // long.
    const std::u16string text(kCopyDataMaxTextBytes, u'q');
    const Bytes bytes = EncodeCopyData(0, text);
    EXPECT_EQ(bytes.size(), kCopyDataHeaderBytes + kCopyDataMaxTextBytes);
    CopyDataMessage message;
    size_t consumed = 0;
    ASSERT_EQ(Decode(bytes, message, consumed), CopyDataStatus::Complete);
    // Half the bound is the number of units that fit, and one of them goes to the terminator.
    EXPECT_EQ(message.text.size(), kCopyDataMaxTextBytes / 2 - 1);
}

} // namespace
