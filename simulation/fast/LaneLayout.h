#pragma once
// How a worker's share is laid out on 16 lanes of its generator: lane k starts from the worker's
// start state advanced k x 2^28 draws, so the lanes split the period 2^32 evenly, and plays
// floor(share / 16) units, one more when k < share mod 16.
#include <array>
#include <cstdint>

namespace fast {

inline constexpr int kLaneCount = 16;
inline constexpr uint64_t kLaneSpacing = uint64_t{1} << 28;

std::array<uint32_t, kLaneCount> LaneStartStates(uint32_t workerStart);

int32_t LaneQuota(int32_t share, int lane);

} // namespace fast
