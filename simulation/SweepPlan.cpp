/*
 * Reads a sweep's list and sizes its points, keeping no state between calls.
 */
#include "simulation/SweepPlan.h"

#include "foundation/CCharArrayW.h"

#include <algorithm>

std::vector<int32_t> ReadSweepFirstTos(const char16_t* listText) {
    CCharArrayW items;
    items.Split(listText, u",", 0);
    std::vector<int32_t> firstTos;
    for (int i = 0; i < items.GetCount(); ++i) {
        const int value = items.GetIntAt(i);
        if (value >= 0) {
            firstTos.push_back(std::max(value, 1));
        }
    }
    return firstTos;
}

int32_t SweepPointSetCount(int32_t totalMillions, int32_t firstTo, int32_t matchesPerSet) {
    // With a total of 1 million, first-to 5 and 3 matches: 200000, then 66666. Neither divisor may
    // be 0.
    const int64_t sets = int64_t{totalMillions} * 1000000 / firstTo / matchesPerSet;
    return static_cast<int32_t>(std::min<int64_t>(sets, 999999999));
}
