#pragma once
// What the command line writes to its streams, which may be a terminal: text of the program and
// text from outside alike, with no control character left to act on the terminal.
#include <string>
#include <string_view>

// Log or message text as UTF-8 lines: a line end (LF, or CR LF) becomes LF, and a CR that ends
// text is dropped as the start of a line end still to come; every other control character is
// shown as its escape (see VisibleText).
std::string TerminalLines(std::u16string_view text);
// A word of the command line (UTF-8 bytes, possibly invalid) as it is quoted back in a message:
// invalid bytes as U+FFFD, every control character, a line break too, as its escape.
std::string ShownArgument(std::string_view bytes);
// A line of tab-separated cells (whose own control characters are spaces by then) as UTF-8: the
// tabs stay, and a C1 control left in a cell is shown as its escape.
std::string TerminalCells(std::u16string_view line);
