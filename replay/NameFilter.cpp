/*
 * Tests a replay's player names against a compiled pattern list, compiling the pattern first when
 * the list is not yet compiled.
 */
#include "replay/NameFilter.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "replay/CPrdInfo.h"
#include "replay/CRegexList.h"

namespace {

bool Matches(const CRegexList& list, const CCharW& name) {
    // MatchesAny reports a match as 0, so its result is turned into a plain bool here.
    return list.MatchesAny(name.GetText()) == 0;
}

bool FieldMatches(const CRegexList& list, int field, const CPrdInfo& info) {
    switch (field) {
    case Player1:
        return Matches(list, info.player1Name);
    case Player2:
        return Matches(list, info.player2Name);
    case Either:
        return Matches(list, info.player1Name) || Matches(list, info.player2Name);
    default:
        return false;
    }
}

} // namespace

int PassesNameFilter(CRegexList& list, const char16_t* pattern, int field, const CPrdInfo& info,
                     int& patternError) {
    // A list that is already compiled is used as it stands and pattern is ignored, so a new
    // pattern needs an uncompiled list.
    if (!list.IsCompiled()) {
        CCharArrayW patterns;
        patterns.Add(pattern);
        if (list.Compile(patterns) < 0) {
            patternError = 1;
            return 0;
        }
    }
    return FieldMatches(list, field, info) ? 0 : 1;
}
