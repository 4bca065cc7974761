#include "analysis/SideScores.h"

#include "analysis/BinomialTerm.h"
#include "analysis/Exponential.h"

#include <algorithm>
#include <cmath>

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

} // namespace

SidePeak FindSidePeak(long double p, long double q, int64_t needed, int64_t limit) {
    const int64_t top = LargestTermIndex(p, q, needed, limit);
    return {top, NegativeBinomialTerm(p, q, needed, top), Exp(-kNegligibleLog)};
}

std::vector<SideScore> SideWinningScores(long double p, long double q, int64_t needed,
                                         int64_t limit) {
    std::vector<SideScore> scores;
    VisitSideWinningScores(p, q, needed, limit,
                           [&](const SideScore& score) { scores.push_back(score); });
    std::sort(scores.begin(), scores.end(),
              [](const SideScore& a, const SideScore& b) { return a.otherGames < b.otherGames; });
    return scores;
}
