#pragma once
// Cells whose text comes from outside (player names from replays, file paths) are written so
// that a spreadsheet reads them as plain text: they can neither become a formula nor add cells
// or lines. Only the sheet's own templates start a cell with "=".
#include <string>
#include <string_view>

// C0 controls and DEL become spaces; a text that a spreadsheet would read as a formula or a
// quoted field gets a leading apostrophe.
void AppendTextCell(std::u16string& line, const char16_t* text);
// The control-character rule of a text cell alone, for a name shown outside a sheet (a table on
// a terminal, a JSON string), where an apostrophe would only change the name. C1 controls stay:
// what writes to a terminal or JSON shows them escaped.
std::u16string ControlsAsSpaces(std::u16string_view text);
// The target inside =HYPERLINK("..."): control characters become spaces, quotes are doubled.
void AppendLinkTarget(std::u16string& line, const char16_t* path);
