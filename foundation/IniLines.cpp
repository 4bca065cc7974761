/*
 * Splits one INI line into its parts and does the reverse for values. FormatIniValue and the
 * IsWritable checks mirror ParseIniLine: what they let through must come back from it unchanged,
 * so a new rule in the parser needs its counterpart there.
 */
#include "foundation/IniLines.h"

#include <algorithm>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool IsQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

bool IsLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

std::u16string_view TrimBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool HasQuotePair(std::u16string_view text) {
    return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

bool HasOuterBlanks(std::u16string_view text) {
    return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

bool HasLineBreak(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), IsLineBreak);
}

char16_t FoldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

IniLine ParseIniLine(std::u16string_view line) {
    IniLine parsed;
    std::u16string_view text = TrimBlanks(line);
    if (!text.empty() && text.front() == u'[') {
        size_t close = text.find(u']');
        if (close != std::u16string_view::npos) {
            parsed.kind = IniLineKind::Section;
            parsed.name = TrimBlanks(text.substr(1, close - 1));
        }
        return parsed;
    }
    size_t equals = text.find(u'=');
    if (text.empty() || text.front() == u';' || equals == std::u16string_view::npos) {
        return parsed;
    }
    // The first equals sign divides: a=b=c gives the key a and the value b=c, so a value may
    // contain the sign but a key may not.
    std::u16string_view value = TrimBlanks(text.substr(equals + 1));
    if (HasQuotePair(value)) {
        value = value.substr(1, value.size() - 2);
    }
    parsed.kind = IniLineKind::Entry;
    parsed.name = TrimBlanks(text.substr(0, equals));
    parsed.value = value;
    return parsed;
}

std::u16string FormatIniValue(std::u16string_view value) {
    // Quotes are added where the parser would strip something: blanks at the ends, or a quote pair
    // of the value's own. 'x' is written as "'x'" and loses just the outer pair when read.
    if (HasOuterBlanks(value) || HasQuotePair(value)) {
        return u"\"" + std::u16string(value) + u"\"";
    }
    return std::u16string(value);
}

bool IsWritableSectionName(std::u16string_view name) {
    return !HasLineBreak(name) && !HasOuterBlanks(name) && name.find(u']') == name.npos;
}

bool IsWritableKeyName(std::u16string_view name) {
    // front() needs a non-empty name, so that test stands first; a leading [ or ; would be read
    // back as a header or comment.
    return !name.empty() && !HasLineBreak(name) && !HasOuterBlanks(name) &&
           name.find(u'=') == name.npos && name.front() != u'[' && name.front() != u';';
}

bool IsWritableValue(std::u16string_view value) {
    return !HasLineBreak(value);
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    // The sizes are compared first because std::equal reads b as far as a reaches.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}
