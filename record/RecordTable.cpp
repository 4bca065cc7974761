#include "record/RecordTable.h"

#include "foundation/CCharArrayW.h"
#include "record/IndexedReplays.h"
#include "record/RecordDays.h"
#include "record/RecordFilter.h"
#include "record/ReplayIndex.h"
#include "replay/CRegexList.h"

#include <algorithm>
#include <sqlite3.h>
#include <string_view>

namespace {

// Whether each numbered name matches a pattern, worked out the first time it is asked.
class CNameVerdicts {
public:
    CNameVerdicts(const CRegexList& pattern, const std::vector<std::u16string>& names)
        : pattern(pattern), names(names), verdicts(names.size(), kUnknown) {}

    bool Matches(int number) {
        signed char& verdict = verdicts[static_cast<size_t>(number)];
        if (verdict == kUnknown) {
            verdict = pattern.MatchesAny(names[static_cast<size_t>(number)].c_str()) == 0;
        }
        return verdict == 1;
    }

private:
    static constexpr signed char kUnknown = -1;

    const CRegexList& pattern;
    const std::vector<std::u16string>& names;
    std::vector<signed char> verdicts;
};

void SortOpponents(std::vector<OpponentLine>& lines) {
    std::sort(lines.begin(), lines.end(), [](const OpponentLine& a, const OpponentLine& b) {
        return a.matches != b.matches ? a.matches > b.matches : a.opponent < b.opponent;
    });
}

class CTableBuilder {
public:
    CTableBuilder(const IndexedReplays& replays, const RecordFilter& filter, const CRegexList& me,
                  const CRegexList& opponent, RecordTable& table)
        : replays(replays), filter(filter), mine(me, replays.names),
          wanted(opponent, replays.names), lineOf(replays.names.size(), -1), table(table) {}

    void Add(const IndexedReplay& replay) {
        RecordSkips& skips = table.skips;
        if (replay.games1 + replay.games2 < filter.minGames) {
            ++skips.tooShort;
            return;
        }
        if (!PlayedWithin(replay.Played(), filter)) {
            ++skips.outOfRange;
            return;
        }
        const bool first = mine.Matches(replay.name1);
        const bool second = mine.Matches(replay.name2);
        if (first == second) {
            ++(first ? skips.bothSides : skips.neitherSide);
            return;
        }
        const int opponent = first ? replay.name2 : replay.name1;
        if (!filter.opponent.empty() && !wanted.Matches(opponent)) {
            return;
        }
        const int myGames = first ? replay.games1 : replay.games2;
        const int theirGames = first ? replay.games2 : replay.games1;
        AddMatch(LineOf(opponent), replay.Played(), myGames, theirGames);
        AddMatch(table.total, replay.Played(), myGames, theirGames);
    }

private:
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
    std::vector<int> lineOf;
    RecordTable& table;
};

} // namespace

int BuildRecordTable(const IndexedReplays& replays, const RecordFilter& filter,
                     CModalMessage* messages, RecordTable& table) {
    CRegexList me(messages);
    CRegexList opponent(messages);
    if (CompileRecordPattern(me, filter.me) != 0 ||
        (!filter.opponent.empty() && CompileRecordPattern(opponent, filter.opponent) != 0)) {
        return kRecordPatternError;
    }
    table = RecordTable();
    CTableBuilder builder(replays, filter, me, opponent, table);
    for (const IndexedReplay& replay : replays.replays) {
        builder.Add(replay);
    }
    SortOpponents(table.opponents);
    return 0;
}

int ComputeRecordTable(CSqliteDatabase& database, const std::u16string& folder, bool recursive,
                       const RecordFilter& filter, CModalMessage* messages, RecordTable& table) {
    IndexedReplays replays;
    const int status = LoadIndexedReplays(database, folder, recursive, replays);
    if (status != SQLITE_OK) {
        return ClassifyIndexStatus(status);
    }
    return BuildRecordTable(replays, filter, messages, table);
}

int CompileRecordPattern(CRegexList& list, const std::u16string& pattern) {
    CCharArrayW patterns;
    patterns.Add(pattern.c_str());
    return list.Compile(patterns) < 0 ? kRecordPatternError : 0;
}
