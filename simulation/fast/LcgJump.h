#pragma once
// Jump-ahead for the run-time library's generator: n steps of x -> a x + c are one affine map
// x -> A x + C (mod 2^32), found by repeated squaring in O(log n).
#include <cstdint>

namespace fast {

inline constexpr uint32_t kLcgMultiplier = 214013u;
inline constexpr uint32_t kLcgIncrement = 2531011u;

struct LcgJump {
    uint32_t multiplier = 1; // A
    uint32_t increment = 0;  // C

    uint32_t Apply(uint32_t state) const { return state * multiplier + increment; }
};

// The map that advances the generator by `steps` draws.
LcgJump MakeLcgJump(uint64_t steps);

// `state` advanced by `steps` draws.
uint32_t AdvanceLcg(uint32_t state, uint64_t steps);

} // namespace fast
