/*
 * Compiles the filter's patterns one list at a time, mine first.
 */
#include "record/RecordPatterns.h"

#include "foundation/CCharArrayW.h"
#include "record/RecordFilter.h"

namespace {

int CompileOne(CRegexList& list, const std::u16string& pattern) {
    CCharArrayW patterns;
    patterns.Add(pattern.c_str());
    return list.Compile(patterns) < 0 ? kRecordPatternError : 0;
}

} // namespace

int CRecordPatterns::Compile(const RecordFilter& filter, bool withOpponents) {
    if (CompileOne(me, filter.me) != 0) {
        return kRecordPatternError;
    }
    // Decided anew once my pattern compiles: while it is false, IsWanted keeps every name without
    // asking the opponents list.
    filtersOpponents = withOpponents && !filter.opponent.empty();
    return filtersOpponents ? CompileOne(opponents, filter.opponent) : 0;
}
