#pragma once
// What the head-to-head table counts: whose record it is, over which dates, and which matches.
#include <string>

struct RecordFilter {
    // My own name(s): ECMAScript, matched against the whole name. A replay counts when exactly
    // one of its two names matches; the other is the opponent.
    std::u16string me;
    // Only opponents whose whole name matches; empty keeps every opponent.
    std::u16string opponent;
    // Inclusive bounds of the match day, "YYYY-MM-DD"; empty is open.
    std::string from;
    std::string to;
    // Games a replay needs to count, as in the tally.
    int minGames = 5;
};

// What the functions that compile the filter's patterns answer when one does not compile.
inline constexpr int kRecordPatternError = -3;
