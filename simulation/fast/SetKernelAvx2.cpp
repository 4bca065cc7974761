// The one place that picks the AVX2 set kernel for a run: paired counters do half the vector
// work per game where the set is short enough.
#include "simulation/fast/SetKernelsAvx2.h"

namespace fast {

uint32_t PlaySetLanesAvx2(const SetLaneRules& rules, SetLaneState& state, SetLaneOutput& output,
                          uint32_t maxSteps) {
    if (SetFitsPairedCounters(rules)) {
        return PlaySetLanesAvx2Paired(rules, state, output, maxSteps);
    }
    return PlaySetLanesAvx2Wide(rules, state, output, maxSteps);
}

} // namespace fast
