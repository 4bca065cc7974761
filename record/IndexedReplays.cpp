#include "record/IndexedReplays.h"

#include "platform/Utf8.h"
#include "record/IndexKeys.h"
#include "record/IndexRows.h"
#include "record/ViewHash.h"
#include "record/sqlite/SqliteDatabase.h"

#include <algorithm>
#include <cstdint>
#include <sqlite3.h>
#include <tuple>

namespace {

// Both come in the order of the paths (the key, and the folder index that ends in it); sorting by
// time with the place as the last key then gives the order of time and path without SQLite
// sorting wide rows. Every row of the folder is read, so that the rows can be compared with those
// the scan left.
constexpr const char* kReplaysUnder = "FROM replay WHERE path >= ?1 AND path < ?2";
constexpr const char* kReplaysIn = "FROM replay WHERE folder = ?1";

class CNameNumbers {
public:
    explicit CNameNumbers(std::vector<std::u16string>& names) : names(names) {}

    int NumberOf(std::string_view utf8) {
        const auto found = numbers.find(utf8);
        if (found != numbers.end()) {
            return found->second;
        }
        const int number = static_cast<int>(names.size());
        numbers.emplace(utf8, number);
        names.push_back(Utf8ToUtf16(utf8));
        return number;
    }

private:
    std::vector<std::u16string>& names;
    // Looked up by the column's bytes as they are: no text is made for a name already numbered.
    ViewKeyedMap<int> numbers;
};

// A played text's bytes as three numbers in the same order, and the row's place, so that one
// plain sort of small keys keeps the path order among equal times.
struct TimeKey {
    uint64_t head;
    uint64_t middle;
    uint32_t tail;
    uint32_t place;

    bool operator<(const TimeKey& other) const {
        return std::tie(head, middle, tail, place) <
               std::tie(other.head, other.middle, other.tail, other.place);
    }
};

uint64_t BigEndian(const char* bytes, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

void SortByTimePlayed(std::vector<IndexedReplay>& replays) {
    static_assert(kPlayedLength == 19, "the keys hold 8 + 8 + 3 bytes");
    std::vector<TimeKey> keys(replays.size());
    for (size_t i = 0; i < replays.size(); ++i) {
        const char* played = replays[i].played.data();
        keys[i] =
            TimeKey{BigEndian(played, 8), BigEndian(played + 8, 8),
                    static_cast<uint32_t>(BigEndian(played + 16, 3)), static_cast<uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end());
    std::vector<IndexedReplay> sorted;
    sorted.reserve(replays.size());
    for (const TimeKey& key : keys) {
        sorted.push_back(replays[key.place]);
    }
    replays.swap(sorted);
}

} // namespace

int LoadIndexedReplays(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                       IndexedReplays& out) {
    const FolderKeys keys = MakeFolderKeys(folder);
    CSqliteStatement statement(
        database, SelectIndexRows(RowPart::Head, recursive ? kReplaysUnder : kReplaysIn).c_str());
    BindFolder(statement, keys, recursive);
    CIndexRowReader reader(statement, keys, recursive, RowPart::Head, RowOrder::ByKey);
    CNameNumbers numbers(out.names);
    int status = 0;
    while ((status = reader.Next()) == 1) {
        const IndexRowHead& head = reader.Row().head;
        if (!head.readable) {
            continue;
        }
        IndexedReplay& replay = out.replays.emplace_back();
        std::copy_n(head.played.begin(), std::min(head.played.size(), kPlayedLength),
                    replay.played.begin());
        replay.name1 = numbers.NumberOf(head.name1);
        replay.name2 = numbers.NumberOf(head.name2);
        replay.games1 = static_cast<int>(head.games1);
        replay.games2 = static_cast<int>(head.games2);
    }
    out.rows = reader.Digest();
    SortByTimePlayed(out.replays);
    return status;
}
