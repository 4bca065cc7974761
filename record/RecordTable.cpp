/*
 * Builds the head-to-head table from the replays held in the index. ComputeRecordTable loads them
 * and compares them with the expected rows, then BuildRecordTable compiles the patterns, passes
 * each replay through a CTableBuilder and sorts the opponents. Names are handled by number
 * throughout, as positions in the loaded name list. A failure on the way returns before the table
 * is touched, so the caller's earlier table stays as it was.
 */
#include "record/RecordTable.h"

#include "record/IndexedReplays.h"
#include "record/RecordPatterns.h"
#include "record/RecordVerdict.h"
#include "record/ReplayIndex.h"

#include <algorithm>

namespace {

// Whether each numbered name passes one of the patterns' tests, worked out the first time it is
// asked.
class CNameVerdicts {
public:
    using Test = bool (CRecordPatterns::*)(const char16_t*) const;

    // Keeps references to the patterns and the names, so both must outlive this object; verdicts
    // has one entry per name and is indexed by the name's number.
    CNameVerdicts(const CRecordPatterns& patterns, Test test,
                  const std::vector<std::u16string>& names)
        : patterns(patterns), test(test), names(names), verdicts(names.size(), kUnknown) {}

    bool Passes(int number) {
        signed char& verdict = verdicts[static_cast<size_t>(number)];
        if (verdict == kUnknown) {
            // The pattern runs here once per name, not per replay: a name found in 500 replays is
            // matched once and then looked up.
            verdict = (patterns.*test)(names[static_cast<size_t>(number)].c_str()) ? 1 : 0;
        }
        return verdict == 1;
    }

private:
    static constexpr signed char kUnknown = -1;

    const CRecordPatterns& patterns;
    Test test;
    const std::vector<std::u16string>& names;
    std::vector<signed char> verdicts;
};

void SortOpponents(std::vector<OpponentLine>& lines) {
    std::sort(lines.begin(), lines.end(), [](const OpponentLine& a, const OpponentLine& b) {
        // Ties are ordered by UTF-16 code unit, so the order does not depend on a locale.
        return a.matches != b.matches ? a.matches > b.matches : a.opponent < b.opponent;
    });
}

void CountSkip(RecordVerdict verdict, RecordSkips& skips) {
    switch (verdict) {
    case RecordVerdict::TooShort:
        ++skips.tooShort;
        break;
    case RecordVerdict::OutOfRange:
        ++skips.outOfRange;
        break;
    case RecordVerdict::BothSides:
        ++skips.bothSides;
        break;
    case RecordVerdict::NeitherSide:
        ++skips.neitherSide;
        break;
    case RecordVerdict::OtherOpponent: // filtered out by choice, not passed over
    case RecordVerdict::Counts:
        break;
    }
}

// Adds replays one by one to the table it was given. Matches go into the lines in the order of the
// calls, so the replays must come in the order played for form, streaks and first and last day to
// be right.
class CTableBuilder {
public:
    CTableBuilder(const IndexedReplays& replays, const RecordFilter& filter,
                  const CRecordPatterns& patterns, RecordTable& table)
        : replays(replays), filter(filter), mine(patterns, &CRecordPatterns::IsMine, replays.names),
          wanted(patterns, &CRecordPatterns::IsWanted, replays.names),
          lineOf(replays.names.size(), -1), table(table) {}

    void Add(const IndexedReplay& replay) {
        const int names[2] = {replay.name1, replay.name2};
        const RecordDecision decision = DecideRecordReplay(
            filter, replay.Played(), replay.games1, replay.games2,
            [&](int side) { return mine.Passes(names[side]); },
            [&](int side) { return wanted.Passes(names[side]); });
        if (decision.verdict != RecordVerdict::Counts) {
            CountSkip(decision.verdict, table.skips);
            return;
        }
        const int myGames = decision.Mine(replay.games1, replay.games2);
        const int theirGames = decision.Theirs(replay.games1, replay.games2);
        AddMatch(LineOf(decision.Theirs(replay.name1, replay.name2)), replay.Played(), myGames,
                 theirGames);
        // The total takes the same match from the same side as the opponent's line, so its counts
        // are the sums over the listed opponents.
        AddMatch(table.total, replay.Played(), myGames, theirGames);
    }

private:
    // Finds the opponent's line, or makes it at the first counted match, so an opponent with only
    // skipped replays gets none. The reference holds only until the next new line, since growing
    // the vector may move them all.
    OpponentLine& LineOf(int opponent) {
        int& slot = lineOf[static_cast<size_t>(opponent)];
        if (slot < 0) {
            slot = static_cast<int>(table.opponents.size());
            table.opponents.emplace_back().opponent = replays.names[static_cast<size_t>(opponent)];
        }
        return table.opponents[static_cast<size_t>(slot)];
    }

    const IndexedReplays& replays;
    const RecordFilter& filter;
    CNameVerdicts mine;
    CNameVerdicts wanted;
    // For each name number, the position of its line in table.opponents, or -1 while it has none.
    std::vector<int> lineOf;
    RecordTable& table;
};

} // namespace

int BuildRecordTable(const IndexedReplays& replays, const RecordFilter& filter,
                     CModalMessage* messages, RecordTable& table) {
    CRecordPatterns patterns(messages);
    if (patterns.Compile(filter, true) != 0) {
        return kRecordPatternError;
    }
    // Cleared only after the patterns compile, and before the builder starts adding to it.
    table = RecordTable();
    CTableBuilder builder(replays, filter, patterns, table);
    for (const IndexedReplay& replay : replays.replays) {
        builder.Add(replay);
    }
    // Sorting has to wait until the last replay is added: lineOf holds positions, which the sort
    // makes stale.
    SortOpponents(table.opponents);
    return 0;
}

int ComputeRecordTable(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                       const RecordFilter& filter, CModalMessage* messages, RecordTable& table,
                       const RowSetDigest* expected) {
    IndexedReplays replays;
    if (const int status = LoadIndexedReplays(database, folder, recursive, replays); status != 0) {
        return status;
    }
    // Checked before any counting, so a table is never built from rows other than those the caller
    // expects; a null expected skips the check.
    if (expected != nullptr && !(replays.rows == *expected)) {
        return kIndexDisagrees;
    }
    return BuildRecordTable(replays, filter, messages, table);
}
