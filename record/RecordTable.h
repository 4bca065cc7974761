#pragma once
// The head-to-head table computed from the index alone: changing my pattern, the dates, the
// minimum games or the opponent filter reads no replay.
#include "record/OpponentLine.h"
#include "record/RecordFilter.h"

#include <string>
#include <vector>

class CModalMessage;
class CSqliteDatabase;
struct IndexedReplays;
struct RowSetDigest;

// Replays of the folder that the table leaves out, by reason, in the order they are tested.
struct RecordSkips {
    int tooShort = 0;    // fewer games than the minimum
    int outOfRange = 0;  // played outside the dates
    int bothSides = 0;   // both names match my pattern
    int neitherSide = 0; // no name matches it
};

struct RecordTable {
    // By number of matches, most first, then by name.
    std::vector<OpponentLine> opponents;
    // Every match of the listed opponents, in the order played.
    OpponentLine total;
    RecordSkips skips;
};

// 0; kRecordPatternError when a pattern does not compile (messages has shown why).
int BuildRecordTable(const IndexedReplays& replays, const RecordFilter& filter,
                     CModalMessage* messages, RecordTable& table);
// Loads the folder's replays from the index and builds the table: 0, kRecordPatternError, or
// the IndexFailure of a failed read of the index. With expected (the rows a scan just left), also
// kIndexDisagrees when the rows read are not those.
int ComputeRecordTable(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                       const RecordFilter& filter, CModalMessage* messages, RecordTable& table,
                       const RowSetDigest* expected = nullptr);
