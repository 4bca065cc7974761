#include "record/IndexedReplays.h"

#include "platform/Utf8.h"
#include "record/IndexKeys.h"
#include "record/SqliteDatabase.h"

#include <algorithm>
#include <sqlite3.h>
#include <unordered_map>

namespace {

// Both come in the order of the paths (the key, and the folder index that ends in it); a stable
// sort by time then gives the order of time and path without SQLite sorting wide rows.
constexpr const char* kReplaysUnder = "SELECT played, name1, name2, games1, games2 FROM replay"
                                      " WHERE path >= ?1 AND path < ?2 AND readable = 1";
constexpr const char* kReplaysIn = "SELECT played, name1, name2, games1, games2 FROM replay"
                                   " WHERE folder = ?1 AND readable = 1";

class CNameNumbers {
public:
    explicit CNameNumbers(std::vector<std::u16string>& names) : names(names) {}

    int NumberOf(std::string_view utf8) {
        const auto [entry, added] =
            numbers.try_emplace(std::string(utf8), static_cast<int>(names.size()));
        if (added) {
            names.push_back(Utf8ToUtf16(utf8));
        }
        return entry->second;
    }

private:
    std::vector<std::u16string>& names;
    std::unordered_map<std::string, int> numbers;
};

} // namespace

int LoadIndexedReplays(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                       IndexedReplays& out) {
    const FolderKeys keys = MakeFolderKeys(folder);
    CSqliteStatement statement(database, recursive ? kReplaysUnder : kReplaysIn);
    BindFolder(statement, keys, recursive);
    CNameNumbers numbers(out.names);
    int status = SQLITE_OK;
    while ((status = statement.Step()) == SQLITE_ROW) {
        IndexedReplay& replay = out.replays.emplace_back();
        const std::string_view played = statement.ColumnBytes(0);
        std::copy_n(played.begin(), std::min(played.size(), kPlayedLength), replay.played.begin());
        replay.name1 = numbers.NumberOf(statement.ColumnBytes(1));
        replay.name2 = numbers.NumberOf(statement.ColumnBytes(2));
        replay.games1 = static_cast<int>(statement.ColumnInt64(3));
        replay.games2 = static_cast<int>(statement.ColumnInt64(4));
    }
    std::stable_sort(
        out.replays.begin(), out.replays.end(),
        [](const IndexedReplay& a, const IndexedReplay& b) { return a.played < b.played; });
    return status == SQLITE_DONE ? SQLITE_OK : status;
}
