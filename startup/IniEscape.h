#pragma once
// Free text in the settings file: line breaks and spaces are written as marker words so that a
// value always stays on its one line and keeps its blanks.
#include <string>
#include <string_view>

// The longest value a settings read delivers.
constexpr size_t kIniValueMax = 255;

// CR LF -> "【改行】", then space -> "【半角】".
std::u16string EscapeIniText(std::u16string_view text);

// The stored text cut to kIniValueMax, "【改行】" -> CR LF, "【半角】" -> space, cut again.
std::u16string UnescapeIniText(std::u16string_view stored);
