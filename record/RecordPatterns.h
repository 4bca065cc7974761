#pragma once
// The two name patterns of a RecordFilter, compiled: my own name(s) and the opponents asked for.
#include "replay/CRegexList.h"

class CModalMessage;
struct RecordFilter;

class CRecordPatterns {
public:
    // messages shows the text of a pattern that does not compile; may be null.
    explicit CRecordPatterns(CModalMessage* messages) : me(messages), opponents(messages) {}

    // Compiles my pattern and, when withOpponents and the filter has one, the opponent pattern:
    // 0, or kRecordPatternError when one does not compile (messages has shown why).
    int Compile(const RecordFilter& filter, bool withOpponents);
    bool IsMine(const char16_t* name) const { return me.MatchesAny(name) == 0; }
    // Whether the opponent pattern keeps name: every name when it was not compiled.
    bool IsWanted(const char16_t* name) const {
        return !filtersOpponents || opponents.MatchesAny(name) == 0;
    }

private:
    CRegexList me;
    CRegexList opponents;
    bool filtersOpponents = false;
};
