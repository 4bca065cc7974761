/*
 * Divides a worker's random sequence and share among the lanes and limits the length of a kernel
 * call.
 */
#include "simulation/fast/LaneLayout.h"

#include "simulation/fast/LaneLog.h"
#include "simulation/fast/LcgJump.h"

#include <algorithm>
#include <limits>

namespace fast {

std::array<uint32_t, kLaneCount> LaneStartStates(uint32_t workerStart) {
    const LcgJump spacing = MakeLcgJump(kLaneSpacing);
    std::array<uint32_t, kLaneCount> starts{};
    uint32_t state = workerStart;
    for (uint32_t& start : starts) {
        start = state;
        state = spacing.Apply(state);
    }
    return starts;
}

int32_t LaneQuota(int32_t share, int lane) {
    if (share <= 0) {
        return 0;
    }
    // A share of 35 gives lanes 0 to 2 three units and the other 13 two.
    return share / kLaneCount + (lane < share % kLaneCount ? 1 : 0);
}

uint32_t MaxStepsForLog(uint64_t shortestUnit) {
    // A lane finishes at most steps / shortestUnit units in a call.
    const uint64_t steps = shortestUnit * (LaneLog<1>::kCapacity / kLaneCount);
    return static_cast<uint32_t>(std::min<uint64_t>(steps, std::numeric_limits<uint32_t>::max()));
}

} // namespace fast
