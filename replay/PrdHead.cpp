/*
 * Turns the raw bytes at the start of a replay into names, game counts and a date text. Length,
 * magic and date bytes are checked in that order, and info is written only after the last check.
 */
#include "replay/PrdHead.h"

#include "replay/CPrdInfo.h"

namespace {

constexpr std::size_t kDateOffset = 8;
constexpr std::size_t kDateBytes = 6;
constexpr std::size_t kPlayer1GamesOffset = 16;
constexpr std::size_t kPlayer2GamesOffset = 18;
constexpr std::size_t kPlayer1NameOffset = 80;
constexpr std::size_t kPlayer2NameOffset = 96;
constexpr int kNameBytes = 16;
constexpr unsigned char kLargestDateByte = 99;

bool HasMagic(const unsigned char* head) {
    return head[0] == 0x53 && head[1] == 0x50;
}

bool HasPlausibleDate(const unsigned char* head) {
    for (std::size_t i = 0; i < kDateBytes; ++i) {
        // This bound keeps each value to the two digits PutTwoDigits can write; it is no calendar
        // check, so a month of 13 passes.
        if (head[kDateOffset + i] > kLargestDateByte) {
            return false;
        }
    }
    return true;
}

// Each byte is the character of the same code; no code page is applied.
void DecodeName(const unsigned char* field, CCharW& name) {
    // A name may fill all 16 bytes with no zero after it, so the buffer has one more place for the
    // terminator.
    char16_t text[kNameBytes + 1];
    int length = 0;
    while (length < kNameBytes && field[length] != 0) {
        text[length] = field[length];
        ++length;
    }
    text[length] = 0;
    name.SetText(text);
}

void PutTwoDigits(char16_t* out, unsigned char value) {
    out[0] = static_cast<char16_t>(u'0' + value / 10);
    out[1] = static_cast<char16_t>(u'0' + value % 10);
}

void DecodeDateTime(const unsigned char* head, CCharW& dateTime) {
    char16_t text[] = u"2000-00-00 00:00:00";
    // Where each two-digit slot starts in text; the leading 20 is fixed, so a first byte of 7
    // gives 2007.
    const std::size_t positions[kDateBytes] = {2, 5, 8, 11, 14, 17};
    for (std::size_t i = 0; i < kDateBytes; ++i) {
        PutTwoDigits(text + positions[i], head[kDateOffset + i]);
    }
    dateTime.SetText(text);
}

} // namespace

PrdHeadCheck DecodePrdHead(const unsigned char* head, std::size_t size, CPrdInfo& info) {
    // Must come first: the second name ends at 96 + 16 = 112, the last byte read below.
    if (size < kPrdHeadSize) {
        return PrdHeadCheck::TooShort;
    }
    if (!HasMagic(head)) {
        return PrdHeadCheck::NotReplay;
    }
    if (!HasPlausibleDate(head)) {
        return PrdHeadCheck::BadDate;
    }
    info.player1Games = head[kPlayer1GamesOffset];
    info.player2Games = head[kPlayer2GamesOffset];
    DecodeName(head + kPlayer1NameOffset, info.player1Name);
    DecodeName(head + kPlayer2NameOffset, info.player2Name);
    DecodeDateTime(head, info.dateTime);
    return PrdHeadCheck::Ok;
}
