#pragma once
// The line format of the settings file: "[section]", "key=value", and anything else (comments,
// blank or unreadable lines), which is kept as it stands but means nothing.
#include <string>
#include <string_view>

enum class IniLineKind {
    Other,
    Section,
    Entry,
};

struct IniLine {
    IniLineKind kind = IniLineKind::Other;
    std::u16string name;  // the section's or the key's name, trimmed
    std::u16string value; // an entry's value, trimmed of blanks and one pair of quotes
};

IniLine ParseIniLine(std::u16string_view line);
// The text to write after "key=" so that ParseIniLine gives value back exactly.
std::u16string FormatIniValue(std::u16string_view value);
// Whether a section or key name (or a value) can be written without changing the file's lines.
bool IsWritableSectionName(std::u16string_view name);
bool IsWritableKeyName(std::u16string_view name);
bool IsWritableValue(std::u16string_view value);
// Names are compared ignoring the case of A-Z.
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);
