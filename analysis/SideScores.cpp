#include "analysis/SideScores.h"

#include <algorithm>
#include <cmath>
#include <math.h> // lgammal_r

namespace {

// Terms below e^-70 of the largest are dropped: even a billion of them change no digit of a
// long double sum.
constexpr long double kNegligibleLog = 70;

// The k of the largest term, within 0..limit-1: terms grow while q(needed + k) >= k + 1.
int64_t LargestTermIndex(long double p, long double q, int64_t needed, int64_t limit) {
    const long double rising = (q * static_cast<long double>(needed) - 1) / p;
    if (rising < 0) {
        return 0;
    }
    // Compared before the conversion: for a tiny p the quotient exceeds any integer.
    if (rising >= static_cast<long double>(limit - 1)) {
        return limit - 1;
    }
    return std::min(static_cast<int64_t>(std::floor(rising)) + 1, limit - 1);
}

// The reentrant form: std::lgamma writes the global signgam, a race when two threads compute.
long double LogGamma(long double x) {
    int sign = 0;
    return lgammal_r(x, &sign);
}

long double LogTerm(long double logP, long double logQ, int64_t needed, int64_t k) {
    const long double n = static_cast<long double>(needed);
    const long double kk = static_cast<long double>(k);
    return LogGamma(n + kk) - LogGamma(n) - LogGamma(kk + 1) + n * logP + kk * logQ;
}

// t(k+1) / t(k) = q (needed + k) / (k + 1).
long double Ratio(long double q, int64_t needed, int64_t k) {
    return q * static_cast<long double>(needed + k) / static_cast<long double>(k + 1);
}

} // namespace

std::vector<SideScore> SideWinningScores(long double p, long double q, int64_t needed,
                                         int64_t limit) {
    if (p <= 0 || needed < 1 || limit < 1) {
        return {};
    }
    if (q <= 0) {
        return {{0, 1}};
    }
    const long double logP = std::log(p);
    const long double logQ = std::log(q);
    const int64_t top = LargestTermIndex(p, q, needed, limit);
    // The terms relative to the largest lie between e^-70 and 1, so a plain product of the
    // ratios neither overflows nor underflows; only the largest needs logarithms.
    const long double topTerm = std::exp(LogTerm(logP, logQ, needed, top));
    const long double negligible = std::exp(-kNegligibleLog);

    std::vector<SideScore> below;
    long double relative = 1;
    for (int64_t k = top - 1; k >= 0; --k) {
        relative /= Ratio(q, needed, k);
        if (relative < negligible) {
            break;
        }
        below.push_back({k, relative * topTerm});
    }
    std::vector<SideScore> scores(below.rbegin(), below.rend());
    scores.push_back({top, topTerm});
    relative = 1;
    for (int64_t k = top + 1; k < limit; ++k) {
        relative *= Ratio(q, needed, k - 1);
        if (relative < negligible) {
            break;
        }
        scores.push_back({k, relative * topTerm});
    }
    return scores;
}
