#pragma once
// The one rule of which replays the head-to-head record counts, and from whose side: the table,
// its total and the list of an opponent's matches all decide through it, so they cannot disagree.
#include "record/RecordDays.h"
#include "record/RecordFilter.h"

#include <string_view>

// What the record makes of a replay; the tests are made in this order.
enum class RecordVerdict {
    Counts,
    TooShort,      // fewer games than the minimum
    OutOfRange,    // played outside the dates
    BothSides,     // both names match my pattern
    NeitherSide,   // no name matches it
    OtherOpponent, // the opponent is not one asked for
};

struct RecordDecision {
    RecordVerdict verdict = RecordVerdict::Counts;
    int mySide = 0; // 0 when my name is the 1P name, 1 when it is the 2P name; once a side is mine

    // Of a value given for each side (1P, 2P), mine and the opponent's.
    template <typename Value> const Value& Mine(const Value& first, const Value& second) const {
        return mySide == 0 ? first : second;
    }
    template <typename Value> const Value& Theirs(const Value& first, const Value& second) const {
        return mySide == 0 ? second : first;
    }
};

// Decides on a replay of games1 to games2 (1P, 2P) played at played ("YYYY-MM-DD hh:mm:ss"). The
// caller tests the names, so that it can keep what it already knows of a name: isMine(side) tells
// whether the name of that side (0: 1P, 1: 2P) matches my pattern, isWanted(side) whether the
// opponent on that side is one asked for. Once the games and the day pass, isMine is asked for
// side 0 and then side 1, once each; isWanted only of the opponent's side of a replay with exactly
// one side mine.
template <typename IsMine, typename IsWanted>
RecordDecision DecideRecordReplay(const RecordFilter& filter, std::string_view played, int games1,
                                  int games2, IsMine&& isMine, IsWanted&& isWanted) {
    if (games1 + games2 < filter.minGames) {
        return {RecordVerdict::TooShort};
    }
    if (!PlayedWithin(played, filter)) {
        return {RecordVerdict::OutOfRange};
    }
    const bool first = isMine(0);
    const bool second = isMine(1);
    if (first == second) {
        return {first ? RecordVerdict::BothSides : RecordVerdict::NeitherSide};
    }
    const int mySide = first ? 0 : 1;
    if (!isWanted(1 - mySide)) {
        return {RecordVerdict::OtherOpponent, mySide};
    }
    return {RecordVerdict::Counts, mySide};
}
