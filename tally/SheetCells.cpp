/*
 * Turns names and paths into cell text for the tab-separated sheet, replacing control characters
 * one for one with spaces and neutralising text that a spreadsheet would take for a formula.
 */
#include "tally/SheetCells.h"

#include "foundation/VisibleText.h"

namespace {

char16_t CellCharacter(char16_t c) {
    return IsControlCharacter(c) ? u' ' : c;
}

bool StartsLikeFormula(char16_t first) {
    switch (first) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'"':
    case u'＝':
    case u'＋':
    case u'－':
    case u'＠':
        return true;
    default:
        return false;
    }
}

} // namespace

void AppendTextCell(std::u16string& line, const char16_t* text) {
    // The apostrophe makes the cell plain text: =A1 is written '=A1. Empty text adds nothing.
    if (StartsLikeFormula(text[0])) {
        line.push_back(u'\'');
    }
    for (const char16_t* p = text; *p != 0; ++p) {
        line.push_back(CellCharacter(*p));
    }
}

std::u16string ControlsAsSpaces(std::u16string_view text) {
    std::u16string plain;
    plain.reserve(text.size());
    for (const char16_t c : text) {
        plain.push_back(CellCharacter(c));
    }
    return plain;
}

void AppendLinkTarget(std::u16string& line, const char16_t* path) {
    for (const char16_t* p = path; *p != 0; ++p) {
        // Inside the formula's quoted string a quote is written twice: a"b becomes a""b.
        if (*p == u'"') {
            line.push_back(u'"');
        }
        line.push_back(CellCharacter(*p));
    }
}
