#include "tally/SheetCells.h"

namespace {

bool IsControl(char16_t c) {
    return c <= 0x1F || c == 0x7F;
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
        line.push_back(IsControl(*p) ? u' ' : *p);
    }
}

void AppendLinkTarget(std::u16string& line, const char16_t* path) {
    for (const char16_t* p = path; *p != 0; ++p) {
        if (*p == u'"') {
            line.push_back(u'"');
        }
        line.push_back(IsControl(*p) ? u' ' : *p);
    }
}
