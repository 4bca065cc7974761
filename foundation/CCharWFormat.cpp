/*
 * Turns numbers and durations into text and text into numbers. Writing goes through snprintf into
 * a byte buffer, which is widened to UTF-16 and then set or appended by CCharW's basic methods; a
 * number too long for the buffer leaves the text as it was. Reading is done by WideToLong alone,
 * which parses the units itself and keeps no state.
 */
#include "foundation/CCharW.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// Formatted numbers go through a scratch text of this many units; a longer result is dropped.
constexpr int kScratchUnits = 256;

// Formats into out as UTF-16; false when the result does not fit the scratch text.
template <typename... Args>
bool FormatNumber(char16_t (&out)[kScratchUnits], const char* format, Args... args) {
    char bytes[kScratchUnits];
    const int length = std::snprintf(bytes, sizeof bytes, format, args...);
    // snprintf returns the length the full result would have, so this also catches a cut one:
    // 1e300 with "%f" needs 308 characters and is refused.
    if (length < 0 || length >= kScratchUnits) {
        return false;
    }
    // Runs up to and including length, so the terminator is copied as well.
    for (int i = 0; i <= length; ++i) {
        out[i] = static_cast<unsigned char>(bytes[i]);
    }
    return true;
}

template <typename... Args> void AppendFormatted(CCharW& text, const char* format, Args... args) {
    char16_t scratch[kScratchUnits];
    if (FormatNumber(scratch, format, args...)) {
        text.Append(scratch);
    }
}

} // namespace

void CCharW::SetInt(int v) {
    char16_t scratch[kScratchUnits];
    if (FormatNumber(scratch, "%d", v)) {
        SetText(scratch);
    }
}

void CCharW::AppendInt(int v) {
    AppendFormatted(*this, "%d", v);
}

void CCharW::AppendIntPadded(int v, int digits) {
    char format[32];
    // Builds the format first: digits 2 gives "%.2d", which writes 5 as "05". The precision is a
    // minimum, so longer numbers aren't cut.
    std::snprintf(format, sizeof format, "%s%d%s", "%.", digits, "d");
    AppendFormatted(*this, format, v);
}

void CCharW::AppendUInt64(unsigned long long v) {
    AppendFormatted(*this, "%llu", v);
}

void CCharW::AppendDouble(double x) {
    AppendFormatted(*this, "%f", x);
}

void CCharW::AppendDouble2(double x) {
    char16_t scratch[kScratchUnits];
    if (!FormatNumber(scratch, "%.2f", x)) {
        return;
    }
    // Trimmed in a text of its own, so that zeros and points already in this text aren't touched.
    CCharW number(scratch);
    number.TrimDecimalZeros();
    Append(number);
}

void CCharW::TrimDecimalZeros() {
    for (;;) {
        // Zeros go only while there is a point: "3.00" becomes "3." and then "3", but "10.00"
        // stops at "10" because its last zero no longer follows a point.
        while (EndsWith(u"0") == 0 && Contains(u".") == 0) {
            DropLast();
        }
        if (EndsWith(u".") != 0) {
            return;
        }
        DropLast();
    }
}

// Leaves out units that are zero, except where a gap would mislead: 360500 gives "1時間0分5秒", 360000
// just "1時間". Hundredths follow the seconds as two digits and force them to appear, so 366005
// gives "1時間1分0秒05". Zero gives "0秒" rather than an empty text.
void CCharW::SetDuration(long long hundredths) {
    const long long seconds = hundredths / 100;
    const int cents = static_cast<int>(hundredths - 100 * seconds);
    const long long hours = seconds / 3600;
    const int minutes = static_cast<int>((seconds - 3600 * hours) / 60);
    const int secs = static_cast<int>((seconds - 3600 * hours) % 60);

    const bool showHours = hours > 0;
    const bool showCents = cents > 0;
    const bool showSeconds = secs > 0 || hundredths == 0 || showCents;
    const bool showMinutes = minutes > 0 || (showHours && showSeconds);

    SetText(u"");
    if (showHours) {
        AppendFormatted(*this, "%lld", hours);
        Append(u"時間");
    }
    if (showMinutes) {
        AppendIntPadded(minutes, 1);
        Append(u"分");
    }
    if (showSeconds) {
        AppendIntPadded(secs, 1);
        Append(u"秒");
    }
    if (showCents) {
        AppendIntPadded(cents, 2);
    }
}

namespace {

bool IsWideSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Value of c as a digit, or 36 when it is none.
int DigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'z') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'Z') {
        return c - u'A' + 10;
    }
    return 36;
}

// Asks for a hex digit behind the x, so in "0xg" only the 0 is converted and the end is set on the
// x.
bool HasHexPrefix(const char16_t* s) {
    return s[0] == u'0' && (s[1] == u'x' || s[1] == u'X') && DigitValue(s[2]) < 16;
}

} // namespace

int WideToLong(const char16_t* s, const char16_t** end, int base) {
    const char16_t* p = s;
    *end = s;
    if (base != 0 && (base < 2 || base > 36)) {
        return 0;
    }
    while (IsWideSpace(*p)) {
        ++p;
    }
    const bool negative = *p == u'-';
    if (*p == u'-' || *p == u'+') {
        ++p;
    }
    if ((base == 0 || base == 16) && HasHexPrefix(p)) {
        base = 16;
        p += 2;
    } else if (base == 0) {
        // The leading 0 isn't skipped; it counts as a digit, so "0" alone is a valid number and
        // "010" gives 8.
        base = p[0] == u'0' ? 8 : 10;
    }
    const char16_t* firstDigit = p;
    long long magnitude = 0;
    for (; DigitValue(*p) < base; ++p) {
        // Held at 2147483648, the magnitude of INT_MIN, so that long inputs can't overflow while
        // their remaining digits are still consumed. With a minus it fits exactly; without one it
        // is lowered to INT_MAX below.
        magnitude = std::min(magnitude * base + DigitValue(*p), 1LL + INT_MAX);
    }
    // White space or a sign without digits counts as nothing converted, so the end stays at s.
    if (p == firstDigit) {
        return 0;
    }
    *end = p;
    if (negative) {
        return static_cast<int>(std::max(-magnitude, static_cast<long long>(INT_MIN)));
    }
    return static_cast<int>(std::min(magnitude, static_cast<long long>(INT_MAX)));
}
