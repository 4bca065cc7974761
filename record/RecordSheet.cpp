/*
 * Lays the table out as lines of TAB-separated cells and saves them. BuildRecordSheet puts the
 * heading first, then the opponents in the table's order, then the total; Line makes both kinds of
 * row, so they share columns and rounding. The odds are computed afresh for each row from its
 * counts and firstTo.
 */
#include "record/RecordSheet.h"

#include "foundation/CCharArrayW.h"
#include "foundation/TextFiles.h"
#include "record/OpponentOdds.h"
#include "record/RecordNumbers.h"
#include "record/RecordTable.h"
#include "replay/SheetCells.h"

namespace {

// The 18 columns stand in the order in which Line writes its cells; a column added, moved or
// removed here needs the same change there.
std::u16string Heading(int firstTo) {
    const std::u16string n = AsciiToUtf16(std::to_string(firstTo));
    return u"対戦相手\t対戦数\t勝ち\t負け\t勝率(%)\tゲーム勝ち\tゲーム負け\tゲーム勝率(%)\t"
           u"95%下限(%)\t95%上限(%)\t" +
           n + u"先取の勝率(%)\t下限での" + n + u"先取(%)\t上限での" + n +
           u"先取(%)\t直近10戦\t最長連勝\t最長連敗\t最初\t最後";
}

void AddCell(std::u16string& line, const std::string& ascii) {
    line += u'\t';
    line += AsciiToUtf16(ascii);
}

// A rate without matches or games behind it becomes an empty cell, not 0.00, and the TAB is still
// written so that later cells keep their columns.
void AddRate(std::u16string& line, bool known, long double rate) {
    AddCell(line, known ? TwoDecimalPercent(rate) : std::string());
}

std::u16string Line(const char16_t* name, const OpponentLine& opponent, int firstTo) {
    const OpponentOdds odds = ComputeOpponentOdds(opponent, firstTo);
    std::u16string line;
    // The name is the one cell of free text from a replay, so it goes through AppendTextCell and
    // not AddCell, which copies its text as it is.
    AppendTextCell(line, name);
    AddCell(line, std::to_string(opponent.matches));
    AddCell(line, std::to_string(opponent.wins));
    AddCell(line, std::to_string(opponent.losses));
    AddRate(line, odds.hasDecisions, odds.matchWinRate);
    AddCell(line, std::to_string(opponent.gamesWon));
    AddCell(line, std::to_string(opponent.gamesLost));
    AddRate(line, odds.hasGames, odds.gameWinRate);
    AddRate(line, odds.hasGames, odds.interval.low);
    AddRate(line, odds.hasGames, odds.interval.high);
    AddRate(line, odds.hasGames, odds.chance);
    AddRate(line, odds.hasGames, odds.chanceLow);
    AddRate(line, odds.hasGames, odds.chanceHigh);
    line += u'\t' + opponent.form;
    AddCell(line, std::to_string(opponent.longestWinStreak));
    AddCell(line, std::to_string(opponent.longestLossStreak));
    AddCell(line, opponent.firstDay);
    AddCell(line, opponent.lastDay);
    return line;
}

} // namespace

std::vector<std::u16string> BuildRecordSheet(const RecordTable& table, int firstTo) {
    std::vector<std::u16string> lines{Heading(firstTo)};
    for (const OpponentLine& opponent : table.opponents) {
        lines.push_back(Line(opponent.opponent.c_str(), opponent, firstTo));
    }
    // The label is passed apart from the line because the total belongs to no single opponent.
    lines.push_back(Line(u"合計", table.total, firstTo));
    return lines;
}

int SaveRecordSheet(const RecordTable& table, int firstTo, CCharW& path, CollisionPolicy policy) {
    CCharArrayW lines;
    for (const std::u16string& line : BuildRecordSheet(table, firstTo)) {
        lines.Add(line.c_str());
    }
    return SaveLines(lines, path, policy);
}
