#pragma once
// The readable replays of a folder as the index holds them, in the order they were played.
// Names are given numbers, so a name is matched against a pattern once, not once per replay.
#include <string>
#include <vector>

class CSqliteDatabase;

struct IndexedReplay {
    std::string played; // "20YY-MM-DD hh:mm:ss"
    int name1 = 0;      // numbers into IndexedReplays::names
    int name2 = 0;
    int games1 = 0;
    int games2 = 0;
};

struct IndexedReplays {
    std::vector<IndexedReplay> replays;
    std::vector<std::u16string> names;
};

// The replays under folder (only those directly in it unless recursive), by time played and
// then by path. The SQLite result code: SQLITE_OK, or the failure.
int LoadIndexedReplays(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                       IndexedReplays& out);
