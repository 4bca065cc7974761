/*
 * Adds matches up by month in one pass, then derives each month's win rate and interval in a
 * second pass, once its sums are final.
 */
#include "record/OpponentMonths.h"

#include "record/OpponentMatches.h"

namespace {

constexpr size_t kMonthLength = 7;

void Finish(MonthRecord& month) {
    const long long games = month.gamesWon + month.gamesLost;
    if (games > 0) {
        month.gameWinRate = static_cast<long double>(month.gamesWon) / games;
    }
    month.interval =
        WilsonInterval(static_cast<uint64_t>(month.gamesWon), static_cast<uint64_t>(games), kZ95);
}

} // namespace

std::vector<MonthRecord> GroupByMonth(const std::vector<OpponentMatch>& matches) {
    std::vector<MonthRecord> months;
    for (const OpponentMatch& match : matches) {
        const std::string month = match.played.substr(0, kMonthLength);
        // Only the last record is compared, so a month that came back after another would get a
        // second record; hence the need for input in played order.
        if (months.empty() || months.back().month != month) {
            months.emplace_back().month = month;
        }
        MonthRecord& record = months.back();
        ++record.matches;
        record.gamesWon += match.myGames;
        record.gamesLost += match.theirGames;
    }
    for (MonthRecord& month : months) {
        Finish(month);
    }
    return months;
}
