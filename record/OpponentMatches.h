#pragma once
// One opponent's matches, or every opponent's, as the head-to-head table counts them, read from
// the index with the path of each replay: the list shown when a line of the table is picked, and
// what its monthly record is made from.
#include <string>
#include <vector>

class CModalMessage;
class CSqliteDatabase;
struct RecordFilter;

struct OpponentMatch {
    std::string played; // "YYYY-MM-DD hh:mm:ss"
    int myGames = 0;
    int theirGames = 0;
    std::u16string opponent;
    std::u16string path; // as the file system names it (escaped bytes kept)
};

// The matches against opponent (the whole name) under folder that the table with filter counts
// (filter.opponent plays no part); with no opponent, the matches against every opponent that
// the table's total counts (filter.opponent keeps only the whole names it matches). In the order
// played and then by path. 0, kRecordPatternError, or the IndexFailure of a failed read of the
// index.
int LoadOpponentMatches(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                        const RecordFilter& filter, const std::u16string* opponent,
                        CModalMessage* messages, std::vector<OpponentMatch>& out);
