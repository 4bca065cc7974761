/*
 * Builds the text of the tally sheet, where formulas let the spreadsheet do the counting.
 * BuildTallyRow writes one replay as nine TAB-separated cells, columns A to I, and
 * BuildSheetFooter closes the sheet with sums and percentages over columns C, D, F and G. The
 * column letters in the formulas are fixed, so moving a cell means changing the winner formulas,
 * the footer and kRowFormulaCells together.
 */
#include "tally/SheetLines.h"

#include "foundation/CCharW.h"
#include "replay/CPrdInfo.h"
#include "replay/SheetCells.h"

#include <string>

namespace {

// Only a first estimate, not a limit: a longer row just makes the string grow.
constexpr size_t kRowRoom = 256;

void AppendNumber(std::u16string& line, int value) {
    for (char c : std::to_string(value)) {
        line.push_back(static_cast<char16_t>(c));
    }
}

// =IF(C{k}>D{k},1,0) or =IF(C{k}<D{k},1,0)
void AppendWinnerFormula(std::u16string& line, const char16_t* rowNumber, char16_t comparison) {
    // Equal game counts give 0 in both F and G, so a draw counts for neither player.
    line += u"=IF(C";
    line += rowNumber;
    line.push_back(comparison);
    line += u"D";
    line += rowNumber;
    line += u",1,0)";
}

void AppendLink(std::u16string& line, const char16_t* path) {
    line += u"=HYPERLINK(\"";
    AppendLinkTarget(line, path);
    line += u"\",\"LINK\")";
}

// =SUM(X1:X{n})
void AppendSum(std::u16string& line, char16_t column, int rowCount) {
    line += u"=SUM(";
    line.push_back(column);
    line += u"1:";
    line.push_back(column);
    AppendNumber(line, rowCount);
    line += u")";
}

// ={part}{m}/({first}{m}+{second}{m})*100
void AppendShare(std::u16string& line, char16_t part, char16_t first, char16_t second, int m) {
    line.push_back(u'=');
    line.push_back(part);
    AppendNumber(line, m);
    line += u"/(";
    line.push_back(first);
    AppendNumber(line, m);
    line.push_back(u'+');
    line.push_back(second);
    AppendNumber(line, m);
    line += u")*100";
}

} // namespace

void BuildTallyRow(CCharW& row, const CPrdInfo& info, const char16_t* path,
                   const char16_t* rowNumber) {
    std::u16string line;
    BuildTallyRow(line, info, path, rowNumber);
    row.SetText(line.c_str());
}

void BuildTallyRow(std::u16string& line, const CPrdInfo& info, const char16_t* path,
                   const char16_t* rowNumber) {
    line.clear();
    // Room for the fixed cells and the path twice, so that the row is built without regrowing.
    line.reserve(kRowRoom + 2 * std::char_traits<char16_t>::length(path));
    // The date-time stays in front because rows from subfolders are sorted by their text.
    line += info.dateTime.GetText();
    line.push_back(u'\t');
    AppendTextCell(line, info.player1Name.GetText());
    line.push_back(u'\t');
    AppendNumber(line, info.player1Games);
    line.push_back(u'\t');
    AppendNumber(line, info.player2Games);
    line.push_back(u'\t');
    AppendTextCell(line, info.player2Name.GetText());
    line.push_back(u'\t');
    // These two formulas are cells 5 and 6 counted from 0, the ones in which kRankMarker is later
    // looked for.
    AppendWinnerFormula(line, rowNumber, u'>');
    line.push_back(u'\t');
    AppendWinnerFormula(line, rowNumber, u'<');
    line.push_back(u'\t');
    AppendLink(line, path);
    line.push_back(u'\t');
    AppendTextCell(line, path);
}

void BuildSheetFooter(CCharW& footer, int rowCount) {
    const int m = rowCount + 1;
    std::u16string lines = u"\t\t";
    AppendSum(lines, u'C', rowCount);
    lines.push_back(u'\t');
    AppendSum(lines, u'D', rowCount);
    lines += u"\t\t";
    AppendSum(lines, u'F', rowCount);
    lines.push_back(u'\t');
    AppendSum(lines, u'G', rowCount);
    lines += u"\r\n\t\t";
    AppendShare(lines, u'C', u'C', u'D', m);
    lines.push_back(u'\t');
    AppendShare(lines, u'D', u'C', u'D', m);
    lines += u"\t\t";
    AppendShare(lines, u'F', u'F', u'G', m);
    lines.push_back(u'\t');
    AppendShare(lines, u'G', u'F', u'G', m);
    footer.SetText(lines.c_str());
}
