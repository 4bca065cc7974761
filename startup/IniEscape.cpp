/*
 * Swaps line breaks and spaces for marker words and back, with one helper doing the replacing in
 * both directions.
 */
#include "startup/IniEscape.h"

namespace {

constexpr std::u16string_view kLineBreakMark = u"【改行】";
constexpr std::u16string_view kSpaceMark = u"【半角】";

std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to) {
    // The search goes on behind the inserted text, so a replacement is never searched again and
    // the loop ends even if it contained the words looked for.
    for (size_t at = text.find(from); at != std::u16string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::u16string EscapeIniText(std::u16string_view text) {
    std::u16string escaped = ReplaceAll(std::u16string(text), u"\r\n", kLineBreakMark);
    return ReplaceAll(std::move(escaped), u" ", kSpaceMark);
}

std::u16string UnescapeIniText(std::u16string_view stored) {
    std::u16string text(stored.substr(0, kIniValueMax));
    text = ReplaceAll(std::move(text), kLineBreakMark, u"\r\n");
    text = ReplaceAll(std::move(text), kSpaceMark, u" ");
    if (text.size() > kIniValueMax)
        text.resize(kIniValueMax);
    return text;
}
