#pragma once
// The player-name filter: which name of a replay a pattern is tested against.
class CPrdInfo;
class CRegexList;

enum NameField : int {
    Player1 = 0, // the 1P name
    Player2 = 1, // the 2P name
    Either = 2,  // the 1P name, or else the 2P name
};

// 0 when the replay passes the filter, 1 when the filter skips it. The pattern is compiled into
// list on first use and kept while it compiles; one that does not compile sets patternError to 1,
// lets the replay pass, and is compiled (and reported) again on the next call. Any field value
// other than the three above skips every replay.
int PassesNameFilter(CRegexList& list, const char16_t* pattern, int field, const CPrdInfo& info,
                     int& patternError);
