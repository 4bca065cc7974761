#pragma once
// The simulation page's value readers: how a typed text becomes the value a job uses, clamped
// to the field's bounds. The window and the command line both read through these.
#include <string>
#include <string_view>

inline constexpr int kMaxFieldValue = 999999999;

// The leading decimal integer of text: white space, an optional sign, digits; 0 when there are
// no digits. Values beyond the 32-bit range saturate.
int ReadLeadingInt(std::u16string_view text);
// Whether the leading integer of text lies beyond the 32-bit range, so that ReadLeadingInt gives
// another value than the one written.
bool LeadingIntOverflows(std::u16string_view text);
// An integer field: a text of 10 or more characters counts as 999,999,999; then raised to lo and
// lowered to hi.
int ReadIntField(std::u16string_view text, int lo, int hi);
// The first-to field: the leading integer, at least 1, at most the 32-bit range's end.
int ReadFirstTo(std::u16string_view text);
// The win rate: the longest leading decimal number (0 when none), clamped to 0..100.
double ReadWinRate(std::u16string_view text);
// How the win-rate field shows a value: two decimals, trailing zeros and point removed.
std::u16string WinRateText(double percent);
// How an integer field shows a value.
std::u16string IntFieldText(int value);

// The set count for a fixed total of totalMillions million games, computed in 64 bits and kept
// within 1..999,999,999.
int DeriveSetCount(int totalMillions, int firstTo, int matchesPerSet);
// The thread field as the page opens: read with 0..999,999,999; 0 becomes the processor count
// (1 when that is unknown).
int InitialThreadCount(int value, int processors);
