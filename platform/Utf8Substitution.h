#pragma once
// UTF-8 and UTF-16 conversions with U+FFFD for what is not text, written out so that every system
// converts alike: one U+FFFD for each maximal part of an ill-formed UTF-8 sequence (the practice
// the Unicode standard recommends, and what ICU does), one for each unpaired surrogate.
#include <string>
#include <string_view>

std::u16string Utf8ToUtf16Substituting(std::string_view bytes);
std::string Utf16ToUtf8Substituting(std::u16string_view text);
