#pragma once
// What the head-to-head page asks of the replay index off the GUI thread: the table for other
// filters, and the matches behind one line of the table on show. Only the index file as the scans
// left it is asked, never an index made anew or in memory in its place, and every answer is held
// against the table on show, so that table, chart and list always come from the same replays.
#include "app/pages/record/RecordSource.h"
#include "record/OpponentMatches.h"
#include "record/OpponentOdds.h"
#include "record/RecordTable.h"

#include <functional>
#include <string>
#include <vector>

enum class QueryStatus {
    Answered,
    IndexUnusable, // missing, locked, damaged or of another version: note says which
    IndexChanged,  // it no longer holds the replays of the table on show
    Stale,         // no longer wanted
};

// The replays a table was made from: each one is counted or skipped for one reason, so the number
// stays the same under other filters as long as the index does.
long long ReplaysBehind(const RecordTable& table);

struct TableAnswer {
    QueryStatus status = QueryStatus::Answered;
    std::u16string note; // the log line of a failure
    RecordTable table;
    std::vector<OpponentOdds> odds; // at the first-to value asked
};

// The table of source from the index at indexPath (UTF-8), which must hold the replaysShown
// replays of the table on show, with its odds at firstTo.
TableAnswer QueryTable(const std::string& indexPath, const RecordSource& source,
                       long long replaysShown, int firstTo, const std::function<bool()>& stale);

struct MatchAnswer {
    QueryStatus status = QueryStatus::Answered;
    std::u16string note;
    std::vector<OpponentMatch> matches;
};

// The matches that make line of the table of source: an opponent's, or every opponent's for the
// total (opponent null).
MatchAnswer QueryMatches(const std::string& indexPath, const RecordSource& source,
                         const std::u16string* opponent, const OpponentLine& line);
