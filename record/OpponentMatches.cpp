/*
 * Loads matches from the index in two stages: SQL narrows the rows by folder, readability and,
 * when one is picked, the opponent's name, then the shared record decision settles which of them
 * count. The patterns are compiled before the statement is prepared, so a bad pattern ends the
 * load without a query. Rows then pass one at a time from the row reader to the match reader,
 * which appends to the caller's list in the order SQLite sorted them.
 */
#include "record/OpponentMatches.h"

#include "platform/FileNames.h"
#include "platform/Utf8.h"
#include "record/IndexKeys.h"
#include "record/IndexRows.h"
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
    "FROM replay"
    " WHERE path >= ?1 AND path < ?2 AND readable = 1 AND (?3 IS NULL OR name1 = ?3 OR name2 = ?3)"
    " ORDER BY played, path";
// ?2 is skipped here so that the opponent stays parameter 3 in both statements and a single bind
// serves either.
constexpr const char* kMatchesIn =
    "FROM replay"
    " WHERE folder = ?1 AND readable = 1 AND (?3 IS NULL OR name1 = ?3 OR name2 = ?3)"
    " ORDER BY played, path";

class CMatchReader {
public:
    // opponent null: every opponent the patterns want.
    CMatchReader(const RecordFilter& filter, const CRecordPatterns& patterns,
                 const std::u16string* opponent)
        : filter(filter), patterns(patterns), opponent(opponent) {}

    // Adds the row when the table would count it as a match against the opponent.
    void Read(const IndexRow& row, std::vector<OpponentMatch>& out) const {
        const int games1 = static_cast<int>(row.head.games1);
        const int games2 = static_cast<int>(row.head.games2);
        const std::string_view played = row.head.played;
        std::u16string names[2];
        // The second callback reads the name that the first one stored, so a side must be asked
        // whether it is mine before it is asked whether it is wanted.
        const RecordDecision decision = DecideRecordReplay(
            filter, played, games1, games2,
            [&](int side) {
                names[side] = Utf8ToUtf16(side == 0 ? row.head.name1 : row.head.name2);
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
        match.path = FileNameToText(row.key);
    }

private:
    bool IsWanted(const std::u16string& other) const {
        // The SQL accepts a picked name on either side of the row; this comparison makes sure it
        // is the opponent's side that bears it.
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
    CSqliteStatement statement(
        database, SelectIndexRows(RowPart::Head, recursive ? kMatchesUnder : kMatchesIn).c_str());
    if (statement.PrepareStatus() != SQLITE_OK) {
        return ClassifyIndexStatus(statement.PrepareStatus());
    }
    const FolderKeys keys = MakeFolderKeys(folder);
    BindFolder(statement, keys, recursive);
    if (opponent) {
        statement.BindText(3, Utf16ToUtf8(*opponent));
    }
    // Rows come by time played, not by key, hence AsAsked.
    CIndexRowReader rows(statement, keys, recursive, RowPart::Head, RowOrder::AsAsked);
    const CMatchReader reader(filter, patterns, opponent);
    int status = 0;
    while ((status = rows.Next()) == 1) {
        reader.Read(rows.Row(), out);
    }
    // 0 once the rows run out; after a failure, out keeps the matches added before it.
    return status;
}
