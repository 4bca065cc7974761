#include "record/OpponentMatches.h"

#include "platform/FileNames.h"
#include "platform/Utf8.h"
#include "record/IndexKeys.h"
#include "record/RecordFilter.h"
#include "record/RecordPatterns.h"
#include "record/RecordVerdict.h"
#include "record/ReplayIndex.h"
#include "record/sqlite/SqliteDatabase.h"

#include <sqlite3.h>
#include <string_view>

namespace {

// Only the opponent's replays leave SQLite (every replay when ?3 is left unbound, which SQLite
// reads as NULL); sorting them there costs little next to reading them.
constexpr const char* kMatchesUnder =
    "SELECT path, played, name1, name2, games1, games2 FROM replay"
    " WHERE path >= ?1 AND path < ?2 AND readable = 1 AND (?3 IS NULL OR name1 = ?3 OR name2 = ?3)"
    " ORDER BY played, path";
constexpr const char* kMatchesIn =
    "SELECT path, played, name1, name2, games1, games2 FROM replay"
    " WHERE folder = ?1 AND readable = 1 AND (?3 IS NULL OR name1 = ?3 OR name2 = ?3)"
    " ORDER BY played, path";

class CMatchReader {
public:
    // opponent null: every opponent the patterns want.
    CMatchReader(const RecordFilter& filter, const CRecordPatterns& patterns,
                 const std::u16string* opponent)
        : filter(filter), patterns(patterns), opponent(opponent) {}

    // Adds the row when the table would count it as a match against the opponent.
    void Read(const CSqliteStatement& row, std::vector<OpponentMatch>& out) const {
        const int games1 = static_cast<int>(row.ColumnInt64(4));
        const int games2 = static_cast<int>(row.ColumnInt64(5));
        const std::string_view played = row.ColumnBytes(1);
        std::u16string names[2];
        const RecordDecision decision = DecideRecordReplay(
            filter, played, games1, games2,
            [&](int side) {
                names[side] = Utf8ToUtf16(row.ColumnBytes(2 + side));
                return patterns.IsMine(names[side].c_str());
            },
            [&](int side) { return IsWanted(names[side]); });
        if (decision.verdict != RecordVerdict::Counts) {
            return;
        }
        OpponentMatch& match = out.emplace_back();
        match.played = std::string(played);
        match.myGames = decision.Mine(games1, games2);
        match.theirGames = decision.Theirs(games1, games2);
        match.opponent = decision.Theirs(names[0], names[1]);
        match.path = FileNameToText(row.ColumnBytes(0));
    }

private:
    bool IsWanted(const std::u16string& other) const {
        return opponent ? other == *opponent : patterns.IsWanted(other.c_str());
    }

    const RecordFilter& filter;
    const CRecordPatterns& patterns;
    const std::u16string* opponent;
};

} // namespace

int LoadOpponentMatches(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                        const RecordFilter& filter, const std::u16string* opponent,
                        CModalMessage* messages, std::vector<OpponentMatch>& out) {
    // A picked opponent passed the opponent pattern already: it plays no part then.
    CRecordPatterns patterns(messages);
    if (patterns.Compile(filter, opponent == nullptr) != 0) {
        return kRecordPatternError;
    }
    CSqliteStatement statement(database, recursive ? kMatchesUnder : kMatchesIn);
    if (statement.PrepareStatus() != SQLITE_OK) {
        return ClassifyIndexStatus(statement.PrepareStatus());
    }
    BindFolder(statement, MakeFolderKeys(folder), recursive);
    if (opponent) {
        statement.BindText(3, Utf16ToUtf8(*opponent));
    }
    const CMatchReader reader(filter, patterns, opponent);
    int status = SQLITE_OK;
    while ((status = statement.Step()) == SQLITE_ROW) {
        reader.Read(statement, out);
    }
    return status == SQLITE_DONE ? 0 : ClassifyIndexStatus(status);
}
