/*
 * Builds the JSON document of a record run from the request, the job's values and the outcome.
 * RecordJson puts the common head first, then the inputs, then the report, whose opponent lines
 * and total share one layout made by LineJson. Missing days, filters and rates become null, so a
 * reader can tell them from an empty text or a zero.
 */
#include "cli/RecordJson.h"

#include "jobs/JobSnapshot.h"
#include "record/OpponentOdds.h"
#include "record/RecordJob.h"
#include "replay/SheetCells.h"

namespace {

// A rate as the percentage the text shows, or null when nothing was played.
JsonDocument Percent(bool known, long double rate) {
    // The rate is a fraction: 0.625 becomes 62.5, with no rounding to two decimals. The cast is
    // needed because the JSON library keeps its floating-point numbers as double here.
    return known ? JsonDocument(static_cast<double>(rate * 100)) : JsonDocument(nullptr);
}

// Serves both an open end of the filter and a line that has no day to show.
JsonDocument DayOrNull(const std::string& day) {
    return day.empty() ? JsonDocument(nullptr) : JsonDocument(day);
}

JsonDocument TextOrNull(const std::u16string& text) {
    return text.empty() ? JsonDocument(nullptr) : JsonText(text);
}

JsonDocument LineJson(const OpponentLine& line, int firstTo) {
    // The match rate depends on hasDecisions and the other rates on hasGames, so one can be null
    // while the others are numbers.
    const OpponentOdds odds = ComputeOpponentOdds(line, firstTo);
    // The library reads a braced list as an object only when each item is a pair that starts with
    // a string. An item of another shape would turn the whole list into an array. The name's
    // control characters become spaces, as in the sheet's cells.
    return JsonDocument{{"opponent", JsonText(ControlsAsSpaces(line.opponent))},
                        {"matches", line.matches},
                        {"wins", line.wins},
                        {"losses", line.losses},
                        {"match_win_rate", Percent(odds.hasDecisions, odds.matchWinRate)},
                        {"games_won", line.gamesWon},
                        {"games_lost", line.gamesLost},
                        {"game_win_rate", Percent(odds.hasGames, odds.gameWinRate)},
                        {"game_win_rate_low", Percent(odds.hasGames, odds.interval.low)},
                        {"game_win_rate_high", Percent(odds.hasGames, odds.interval.high)},
                        {"first_to_chance", Percent(odds.hasGames, odds.chance)},
                        {"first_to_chance_low", Percent(odds.hasGames, odds.chanceLow)},
                        {"first_to_chance_high", Percent(odds.hasGames, odds.chanceHigh)},
                        {"form", JsonText(line.form)},
                        {"longest_win_streak", line.longestWinStreak},
                        {"longest_loss_streak", line.longestLossStreak},
                        {"first_day", DayOrNull(line.firstDay)},
                        {"last_day", DayOrNull(line.lastDay)}};
}

// Shows the values the command read, so defaults appear too when an option was left out. The
// pattern in "me" is required and is written as it is, while the optional ones may be null.
JsonDocument InputsJson(const JobSnapshot& values, const RecordRequest& request) {
    const RecordFilter& filter = request.filter;
    return JsonDocument{{"folder", JsonText(values.tallyFolder)},
                        {"subfolders", values.includeSubfolders != 0},
                        {"me", JsonText(filter.me)},
                        {"opponent", TextOrNull(filter.opponent)},
                        {"from", DayOrNull(filter.from)},
                        {"to", DayOrNull(filter.to)},
                        {"min_games", filter.minGames},
                        {"first_to", values.firstTo}};
}

JsonDocument ReportJson(const RecordOutcome& outcome, int firstTo) {
    const RecordTable& table = outcome.table;
    // Starting from an explicit array makes a table without opponents come out as [] and not as
    // null.
    JsonDocument opponents = JsonDocument::array();
    for (const OpponentLine& line : table.opponents) {
        opponents.push_back(LineJson(line, firstTo));
    }
    return JsonDocument{{"scan",
                         {{"files", outcome.scan.listed},
                          {"read", outcome.scan.read},
                          {"dropped", outcome.scan.dropped},
                          {"not_read", outcome.scan.notRead}}},
                        {"skipped",
                         {{"too_few_games", table.skips.tooShort},
                          {"out_of_range", table.skips.outOfRange},
                          {"both_sides", table.skips.bothSides},
                          {"neither_side", table.skips.neitherSide}}},
                        {"opponents", opponents},
                        {"total", LineJson(table.total, firstTo)}};
}

} // namespace

JsonDocument RecordJson(int status, const std::u16string& failures, const JobSnapshot& values,
                        const RecordRequest& request, const RecordOutcome& outcome) {
    // Keys keep the order of these assignments, so the head has to be made before inputs and
    // report are added.
    JsonDocument doc = JsonHead("record", status, failures);
    doc["inputs"] = InputsJson(values, request);
    // The scan and skip counts are part of the report, so they are left out as well when no table
    // is ready. The failures in the head then tell what went wrong.
    doc["report"] = outcome.tableReady ? ReportJson(outcome, values.firstTo) : nullptr;
    return doc;
}
