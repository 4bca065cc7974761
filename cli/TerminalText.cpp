/*
 * Converts UTF-16 text and command-line bytes into UTF-8 that a terminal can show without acting
 * on it. The text is cut at the separators that should survive before VisibleText sees it, because
 * they would otherwise be escaped too.
 */
#include "cli/TerminalText.h"

#include "foundation/VisibleText.h"
#include "platform/Utf8.h"

std::string TerminalLines(std::u16string_view text) {
    std::string lines;
    while (!text.empty()) {
        // For "a\r\nb" the pieces are "a" and "b", joined by one LF. Without another LF, substr
        // takes the rest.
        const size_t lineEnd = text.find(u'\n');
        std::u16string_view line = text.substr(0, lineEnd);
        if (!line.empty() && line.back() == u'\r') {
            line.remove_suffix(1);
        }
        lines += Utf16ToUtf8(VisibleText(line));
        if (lineEnd == std::u16string_view::npos) {
            break;
        }
        lines += '\n';
        text.remove_prefix(lineEnd + 1);
    }
    return lines;
}

std::string ShownArgument(std::string_view bytes) {
    return Utf16ToUtf8(VisibleText(Utf8ToUtf16(bytes)));
}

std::string TerminalCells(std::u16string_view line) {
    std::string cells;
    for (;;) {
        const size_t tab = line.find(u'\t');
        cells += Utf16ToUtf8(VisibleText(line.substr(0, tab)));
        if (tab == std::u16string_view::npos) {
            return cells;
        }
        cells += '\t';
        line.remove_prefix(tab + 1);
    }
}
