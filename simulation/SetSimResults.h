#pragma once
// The shared results of a set simulation. Each list of per-set values is kept as its count,
// sum and largest entry, which is all the report reads, so memory does not grow with the number
// of sets. The detail lines stay lines.
#include "foundation/CCharArrayW.h"
#include "simulation/SetEngine.h"

#include <atomic>
#include <cstdint>

struct LastRunResults;

// The aggregate of one list of non-negative per-set values.
struct ValueStats {
    uint64_t count = 0;
    uint64_t sum = 0;
    int64_t max = -1; // -1 while empty

    void Add(int64_t value);
    // Adds every value that `other` holds.
    void Merge(const ValueStats& other);
    // The sum divided by the count, 0 while empty.
    double Average() const;
};

class SetSimResults {
public:
    ValueStats lists[SetValueCount];
    // One line per match when detail lines are asked for, sets in merge order.
    CCharArrayW detailLines;
    // A worker ran out of memory: the results are incomplete and are not to be written.
    std::atomic<bool> outOfMemory{false};

    // Report parameters, written by the main worker just before the report.
    double winRate = 0;
    int firstTo = 0;
    int matchesPerSet = 0;
    int sets = 0;
    int handicapMode = 0;
    int handicapAmount = 0;

    // A sweep point's set simulation is running. Changed and read under the job lock.
    std::atomic<int> pointRunning{0};
    // Where a finished run leaves its counts for the window; none keeps nothing.
    LastRunResults* lastRun = nullptr;

    // Adds one finished set and its detail lines (may be none). Call under the job lock.
    void MergeSet(const SetValues& values, const CCharArrayW* setDetailLines);
    // Adds sets without detail lines, already gathered into lists. Call under the job lock.
    void MergeLists(const ValueStats (&setLists)[SetValueCount]);
    // Matches merged so far: matches won plus matches lost.
    uint64_t MatchesMerged() const;
    // Empties the lists and the detail lines for the next run.
    void Clear();
};
