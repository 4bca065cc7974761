#pragma once
// std::wregex works on 32-bit wchar_t on Linux, so UTF-16 texts are turned into code points first.
#include <string>

// Surrogate pairs become one code point; an unpaired surrogate is kept as it is.
std::wstring ToWideCodePoints(const char16_t* text);
