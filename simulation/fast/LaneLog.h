#pragma once
// What lane kernels hand back from one call: the units (sets or worlds) finished during the call,
// in the order they finished, each with its lane and values. A lane's own units keep the order
// in which the lane played them.
#include "simulation/fast/LaneLayout.h"

#include <cstdint>

namespace fast {

template <int ValueCount> struct LaneLog {
    static constexpr int kValueCount = ValueCount;
    static constexpr int32_t kCapacity = 4096;
    // Vector kernels write whole registers of 16 entries at the end of the log.
    static constexpr int32_t kRowLength = kCapacity + kLaneCount;

    int32_t count = 0;
    alignas(64) int32_t lane[kRowLength];
    alignas(64) int32_t value[ValueCount][kRowLength];

    void Append(int32_t unitLane, const int32_t (&values)[ValueCount]) {
        lane[count] = unitLane;
        for (int i = 0; i < ValueCount; ++i) {
            value[i][count] = values[i];
        }
        ++count;
    }
};

// The most games a kernel call may play per lane so that no log overflows, when every unit
// takes at least shortestUnit games.
uint32_t MaxStepsForLog(uint64_t shortestUnit);

} // namespace fast
