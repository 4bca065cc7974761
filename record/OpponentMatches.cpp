#include "record/OpponentMatches.h"

#include "platform/FileNames.h"
#include "platform/Utf8.h"
#include "record/IndexKeys.h"
#include "record/RecordDays.h"
#include "record/RecordFilter.h"
#include "record/RecordTable.h"
#include "record/ReplayIndex.h"
#include "record/SqliteDatabase.h"
#include "replay/CRegexList.h"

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
    // opponent null: every opponent, when wanted matches them or is empty.
    CMatchReader(const RecordFilter& filter, const CRegexList& me, const CRegexList& wanted,
                 const std::u16string* opponent)
        : filter(filter), me(me), wanted(wanted), opponent(opponent) {}

    // Adds the row when the table would count it as a match against the opponent.
    void Read(const CSqliteStatement& row, std::vector<OpponentMatch>& out) const {
        const int games1 = static_cast<int>(row.ColumnInt64(4));
        const int games2 = static_cast<int>(row.ColumnInt64(5));
        const std::string_view played = row.ColumnBytes(1);
        if (games1 + games2 < filter.minGames || !PlayedWithin(played, filter)) {
            return;
        }
        const std::u16string name1 = Utf8ToUtf16(row.ColumnBytes(2));
        const std::u16string name2 = Utf8ToUtf16(row.ColumnBytes(3));
        const bool first = IsMe(name1);
        const std::u16string& other = first ? name2 : name1;
        if (first == IsMe(name2) || !Counts(other)) {
            return;
        }
        OpponentMatch& match = out.emplace_back();
        match.played = std::string(played);
        match.myGames = first ? games1 : games2;
        match.theirGames = first ? games2 : games1;
        match.opponent = other;
        match.path = FileNameToText(row.ColumnBytes(0));
    }

private:
    bool IsMe(const std::u16string& name) const { return me.MatchesAny(name.c_str()) == 0; }
    bool Counts(const std::u16string& other) const {
        if (opponent) {
            return other == *opponent;
        }
        return filter.opponent.empty() || wanted.MatchesAny(other.c_str()) == 0;
    }

    const RecordFilter& filter;
    const CRegexList& me;
    const CRegexList& wanted;
    const std::u16string* opponent;
};

} // namespace

int LoadOpponentMatches(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                        const RecordFilter& filter, const std::u16string* opponent,
                        CModalMessage* messages, std::vector<OpponentMatch>& out) {
    CRegexList me(messages);
    CRegexList wanted(messages);
    if (CompileRecordPattern(me, filter.me) != 0 ||
        (!opponent && !filter.opponent.empty() &&
         CompileRecordPattern(wanted, filter.opponent) != 0)) {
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
    const CMatchReader reader(filter, me, wanted, opponent);
    int status = SQLITE_OK;
    while ((status = statement.Step()) == SQLITE_ROW) {
        reader.Read(statement, out);
    }
    return status == SQLITE_DONE ? 0 : ClassifyIndexStatus(status);
}
