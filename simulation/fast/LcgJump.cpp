/*
 * Builds jumps by composing affine maps, with unsigned wraparound supplying the mod 2^32.
 */
#include "simulation/fast/LcgJump.h"

namespace fast {

namespace {

// first, then second.
LcgJump Compose(const LcgJump& first, const LcgJump& second) {
    return {second.multiplier * first.multiplier,
            second.multiplier * first.increment + second.increment};
}

} // namespace

LcgJump MakeLcgJump(uint64_t steps) {
    LcgJump result;
    LcgJump power{kLcgMultiplier, kLcgIncrement};
    // power covers 1, 2, 4, ... steps in turn: 5 steps combine the maps for 1 and 4, and 0 steps
    // leave the identity.
    for (; steps != 0; steps >>= 1) {
        if (steps & 1) {
            result = Compose(result, power);
        }
        power = Compose(power, power);
    }
    return result;
}

uint32_t AdvanceLcg(uint32_t state, uint64_t steps) {
    return MakeLcgJump(steps).Apply(state);
}

} // namespace fast
