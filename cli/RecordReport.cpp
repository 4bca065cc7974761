/*
 * Prints the record table for a terminal in two forms. The text form writes one tree per opponent
 * and the same tree for the total, with the odds computed afresh from each line. The tab-separated
 * form takes its lines from the sheet builder, so it shows the sheet's cells and only makes them
 * fit for the terminal.
 */
#include "cli/RecordReport.h"

#include "cli/TerminalText.h"
#include "foundation/VisibleText.h"
#include "platform/Utf8.h"
#include "record/OpponentOdds.h"
#include "record/RecordNumbers.h"
#include "record/RecordSheet.h"
#include "record/RecordTable.h"
#include "replay/SheetCells.h"

#include <string>

namespace {

constexpr const char* kUnknown = "－";

std::string Rate(bool known, long double rate) {
    // Without data the dash stands alone, with no percent sign after it.
    return known ? TwoDecimalPercent(rate) + "％" : kUnknown;
}

// A name from a replay, with its C0 controls made spaces as in the sheet's cells and its C1
// controls shown as escapes, so that it cannot move the terminal's cursor or start an escape
// sequence.
std::string Printable(const std::u16string& name) {
    // The order matters: done the other way round, VisibleText would show a tab in a name as an
    // escape before it could become a space.
    return Utf16ToUtf8(VisibleText(ControlsAsSpaces(name)));
}

// Writes title as it is, so a name from a replay has to go through Printable first. The chance is
// given three times: at the measured game rate and at the low and high ends of its interval.
void WriteLine(const std::string& title, const OpponentLine& line, int firstTo, std::ostream& out) {
    const OpponentOdds odds = ComputeOpponentOdds(line, firstTo);
    const std::string n = std::to_string(firstTo);
    out << title << "\n"
        << "├対戦：" << line.matches << "戦 " << line.wins << "勝" << line.losses << "敗（勝率"
        << Rate(odds.hasDecisions, odds.matchWinRate) << "）\n"
        << "├ゲーム：" << line.gamesWon << "勝" << line.gamesLost << "敗（勝率"
        << Rate(odds.hasGames, odds.gameWinRate) << "、95％区間"
        << Rate(odds.hasGames, odds.interval.low) << "〜" << Rate(odds.hasGames, odds.interval.high)
        << "）\n"
        << "├" << n << "先取の勝率：" << Rate(odds.hasGames, odds.chance) << "（区間の下限で"
        << Rate(odds.hasGames, odds.chanceLow) << "、上限で" << Rate(odds.hasGames, odds.chanceHigh)
        << "）\n"
        << "├直近10戦：" << Utf16ToUtf8(line.form) << "\n"
        << "├最長連勝：" << line.longestWinStreak << "　最長連敗：" << line.longestLossStreak
        << "\n"
        << "└期間：" << line.firstDay << "〜" << line.lastDay << "\n";
}

} // namespace

void WriteRecordText(const RecordTable& table, int firstTo, std::ostream& out) {
    out << "\n対戦成績\n";
    for (const OpponentLine& line : table.opponents) {
        WriteLine(Printable(line.opponent), line, firstTo, out);
    }
    WriteLine("合計", table.total, firstTo, out);
}

void WriteRecordTsv(const RecordTable& table, int firstTo, std::ostream& out) {
    for (const std::u16string& line : BuildRecordSheet(table, firstTo)) {
        out << TerminalCells(line) << "\n";
    }
}
