// The one place that picks the AVX-512 set kernel for a run: paired counters do half the
// vector work per game where the set is short enough and the processor has 16-bit lanes.
#include "simulation/fast/SetKernelsAvx512.h"

namespace fast {

uint32_t PlaySetLanesAvx512(const SetLaneRules& rules, SetLaneState& state, SetLaneOutput& output,
                            uint32_t maxSteps) {
    if (SetFitsPairedCounters(rules) && __builtin_cpu_supports("avx512bw")) {
        return PlaySetLanesAvx512Paired(rules, state, output, maxSteps);
    }
    return PlaySetLanesAvx512Wide(rules, state, output, maxSteps);
}

} // namespace fast
