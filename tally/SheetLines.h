#pragma once
// The lines of the tally sheet: one row per accepted replay and two closing lines. Cells are
// separated by TAB; the row number ties the formulas to their own line.
#include "foundation/CCharArrayW.h"

#include <string>

class CCharW;
class CPrdInfo;

// Stands for the row number until the rows are sorted and numbered.
inline constexpr const char16_t* kRankMarker = u"/*★*/";
// The cells of a row that hold the marker: the two winner formulas (F, G). Names and paths are
// data, whatever they contain.
inline constexpr RankCells kRowFormulaCells{5, 6};

// rowNumber is the row's number in decimal or kRankMarker.
void BuildTallyRow(CCharW& row, const CPrdInfo& info, const char16_t* path,
                   const char16_t* rowNumber);
// The same row, written over line (whose room is reused from row to row).
void BuildTallyRow(std::u16string& line, const CPrdInfo& info, const char16_t* path,
                   const char16_t* rowNumber);
// The totals line and the percentages line after rowCount rows, joined by CR LF.
void BuildSheetFooter(CCharW& footer, int rowCount);
