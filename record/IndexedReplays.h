#pragma once
// The readable replays of a folder as the index holds them, in the order they were played.
// Names are given numbers, so a name is matched against a pattern once, not once per replay.
#include "record/IndexRow.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CSqliteDatabase;

inline constexpr size_t kPlayedLength = 19; // "20YY-MM-DD hh:mm:ss"

struct IndexedReplay {
    std::array<char, kPlayedLength> played{};
    int name1 = 0; // numbers into IndexedReplays::names
    int name2 = 0;
    int games1 = 0;
    int games2 = 0;

    std::string_view Played() const { return std::string_view(played.data(), played.size()); }
};

struct IndexedReplays {
    std::vector<IndexedReplay> replays;
    std::vector<std::u16string> names;
    RowSetDigest rows; // every row read, the unreadable files' too
};

// The replays under folder (only those directly in it unless recursive), by time played and
// then by path, each row checked: 0, or the IndexFailure.
int LoadIndexedReplays(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                       IndexedReplays& out);
