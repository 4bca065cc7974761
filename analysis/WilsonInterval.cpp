/*
 * Turns success counts into a score interval and tests whether an exact rate falls inside it.
 * CheckAccuracy takes its bounds from WilsonInterval, with both ends counted as inside.
 */
#include "analysis/WilsonInterval.h"

#include <algorithm>
#include <cmath>

RateInterval WilsonInterval(uint64_t successes, uint64_t trials, long double z) {
    if (trials == 0) {
        return {};
    }
    const long double n = static_cast<long double>(trials);
    const long double k = static_cast<long double>(std::min(successes, trials));
    const long double z2 = z * z;
    const long double centre = (k + z2 / 2) / (n + z2);
    // For 0 of 100 at z = 1.96, centre and half are both about 0.0185, giving 0 to 0.037: the
    // width stays positive even at k = 0.
    const long double half = z * std::sqrt(k * (n - k) / n + z2 / 4) / (n + z2);
    return {std::max(centre - half, 0.0L), std::min(centre + half, 1.0L)};
}

AccuracyCheck CheckAccuracy(uint64_t successes, uint64_t trials, long double exact, long double z) {
    AccuracyCheck check;
    check.observed =
        trials == 0 ? 0 : static_cast<long double>(successes) / static_cast<long double>(trials);
    check.interval = WilsonInterval(successes, trials, z);
    check.exact = exact;
    check.inside = check.interval.low <= exact && exact <= check.interval.high;
    return check;
}
