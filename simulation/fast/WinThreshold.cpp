#include "simulation/fast/WinThreshold.h"

namespace fast {

uint32_t WinThreshold(int32_t rate) {
    if (rate <= 0) {
        return 0;
    }
    if (rate >= 10000) {
        return kGeneratorOutputs;
    }
    // The draw is 1 + floor(r * 10000 / 32768), so it is at most the rate exactly when
    // r * 10000 < rate * 32768: T = ceil(rate * 32768 / 10000).
    const uint64_t scaled = static_cast<uint64_t>(rate) * kGeneratorOutputs;
    return static_cast<uint32_t>((scaled + 9999) / 10000);
}

} // namespace fast
