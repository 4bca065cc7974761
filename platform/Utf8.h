#pragma once
// Conversions between UTF-8 at the OS boundary and UTF-16 in memory.
#include <string>
#include <string_view>

// Converts byteLength bytes of UTF-8 into out, which holds outCapacity units plus a terminator.
// Invalid sequences become U+FFFD. Returns the number of units written (without the terminator),
// or -1 when the result does not fit (out then holds an empty text).
int Utf8ToUtf16(const char* bytes, int byteLength, char16_t* out, int outCapacity);

// The same conversion into a string of any length.
std::u16string Utf8ToUtf16(std::string_view bytes);

// Converts UTF-16 text to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
