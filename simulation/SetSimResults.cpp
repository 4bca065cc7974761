/*
 * Folds per-set values into running aggregates, either set by set or as ready-made lists from a
 * worker. Nothing here takes a lock; the callers hold the job lock while merging.
 */
#include "simulation/SetSimResults.h"

#include <algorithm>

void ValueStats::Add(int64_t value) {
    ++count;
    // The value must not be negative, or the cast would add a huge number. Values 3, 0 and 5 give
    // count 3, sum 8 and max 5.
    sum += static_cast<uint64_t>(value);
    max = std::max(max, value);
}

void ValueStats::Merge(const ValueStats& other) {
    count += other.count;
    sum += other.sum;
    // An empty other, with count 0, sum 0 and max -1, changes nothing.
    max = std::max(max, other.max);
}

double ValueStats::Average() const {
    return count == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(count);
}

void SetSimResults::MergeSet(const SetValues& values, const CCharArrayW* setDetailLines) {
    for (int i = 0; i < SetValueCount; ++i) {
        // SetValueIndex orders both arrays, so each list gets one entry per set, zeros included,
        // and the averages divide by the number of sets.
        lists[i].Add(values.values[i]);
    }
    if (setDetailLines != nullptr) {
        detailLines.AddAll(*setDetailLines);
    }
}

void SetSimResults::MergeLists(const ValueStats (&setLists)[SetValueCount]) {
    for (int i = 0; i < SetValueCount; ++i) {
        lists[i].Merge(setLists[i]);
    }
}

uint64_t SetSimResults::MatchesMerged() const {
    return lists[ValueMatchesWon].sum + lists[ValueMatchesLost].sum;
}

// Report parameters, pointRunning and lastRun stay as they are. The outOfMemory flag is lost here,
// so read it first.
void SetSimResults::Clear() {
    for (ValueStats& list : lists) {
        list = ValueStats{};
    }
    detailLines.RemoveAll();
    outOfMemory.store(false);
}
