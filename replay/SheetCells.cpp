#include "replay/SheetCells.h"

namespace {

// C0 and DEL only: a spreadsheet acts on neither C1 nor anything above, and a name from a replay
// holds its bytes 0x80..0x9F (Shift-JIS lead bytes) as U+0080..U+009F, which the sheet keeps so
// that two names never become one.
char16_t CellCharacter(char16_t c) {
    return c <= 0x1F || c == 0x7F ? u' ' : c;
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
        if (*p == u'"') {
            line.push_back(u'"');
        }
        line.push_back(CellCharacter(*p));
    }
}
