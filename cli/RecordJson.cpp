#include "cli/RecordJson.h"

#include "cli/JsonOutput.h"
#include "jobs/JobSnapshot.h"
#include "platform/Utf8.h"
#include "record/OpponentOdds.h"
#include "record/RecordJob.h"
#include "replay/SheetCells.h"

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

json Rate(bool known, long double rate) {
    return known ? json(static_cast<double>(rate)) : json(nullptr);
}

json DayOrNull(const std::string& day) {
    return day.empty() ? json(nullptr) : json(day);
}

json LineJson(const OpponentLine& line, int firstTo) {
    const OpponentOdds odds = ComputeOpponentOdds(line, firstTo);
    return json{{"opponent", Utf16ToUtf8(ControlsAsSpaces(line.opponent))},
                {"matches", line.matches},
                {"wins", line.wins},
                {"losses", line.losses},
                {"matchWinRate", Rate(odds.hasDecisions, odds.matchWinRate)},
                {"gamesWon", line.gamesWon},
                {"gamesLost", line.gamesLost},
                {"gameWinRate", Rate(odds.hasGames, odds.gameWinRate)},
                {"gameWinRateLow", Rate(odds.hasGames, odds.interval.low)},
                {"gameWinRateHigh", Rate(odds.hasGames, odds.interval.high)},
                {"firstToChance", Rate(odds.hasGames, odds.chance)},
                {"firstToChanceLow", Rate(odds.hasGames, odds.chanceLow)},
                {"firstToChanceHigh", Rate(odds.hasGames, odds.chanceHigh)},
                {"form", Utf16ToUtf8(line.form)},
                {"longestWinStreak", line.longestWinStreak},
                {"longestLossStreak", line.longestLossStreak},
                {"firstDay", DayOrNull(line.firstDay)},
                {"lastDay", DayOrNull(line.lastDay)}};
}

json RequestJson(const JobSnapshot& values, const RecordRequest& request) {
    const RecordFilter& filter = request.filter;
    return json{
        {"folder", Utf16ToUtf8(values.tallyFolder)},
        {"subfolders", values.includeSubfolders != 0},
        {"me", Utf16ToUtf8(filter.me)},
        {"opponent", filter.opponent.empty() ? json(nullptr) : json(Utf16ToUtf8(filter.opponent))},
        {"from", DayOrNull(filter.from)},
        {"to", DayOrNull(filter.to)},
        {"minGames", filter.minGames},
        {"firstTo", values.firstTo}};
}

} // namespace

void WriteRecordJson(const JobSnapshot& values, const RecordRequest& request,
                     const RecordOutcome& outcome, std::ostream& out) {
    const RecordTable& table = outcome.table;
    json opponents = json::array();
    for (const OpponentLine& line : table.opponents) {
        opponents.push_back(LineJson(line, values.firstTo));
    }
    const json document{{"request", RequestJson(values, request)},
                        {"scan",
                         {{"files", outcome.scan.listed},
                          {"read", outcome.scan.read},
                          {"dropped", outcome.scan.dropped}}},
                        {"skipped",
                         {{"tooShort", table.skips.tooShort},
                          {"outOfRange", table.skips.outOfRange},
                          {"bothSides", table.skips.bothSides},
                          {"neitherSide", table.skips.neitherSide}}},
                        {"opponents", opponents},
                        {"total", LineJson(table.total, values.firstTo)}};
    WriteJson(out, document);
}

void WriteRecordEndJson(const JobSnapshot& values, const RecordRequest& request, int status,
                        std::u16string_view failures, std::ostream& out) {
    JsonDocument document = JsonHead("record", status, failures);
    document["request"] = RequestJson(values, request);
    WriteJson(out, document);
}
