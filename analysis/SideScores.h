#pragma once
// The ways one side of a match can win it: the side needs `needed` games and the match ends
// against it once the other side has `limit` games, so it wins needed to k for k in
// 0..limit-1 with probability C(needed - 1 + k, k) p^needed q^k (a negative binomial term).
#include <cstdint>
#include <vector>

struct SideScore {
    int64_t otherGames = 0; // k: the games the other side won
    long double probability = 0;
};

// The terms that are not negligible against the largest one, in increasing k. Only the largest
// is computed on its own (NegativeBinomialTerm); the others are products of the ratios of
// neighbouring terms relative to it, so no term overflows or underflows on the way however long the
// match, and the work grows with the spread of the scores, not with the length of the match. p and
// q are the side's game odds (p + q = 1).
std::vector<SideScore> SideWinningScores(long double p, long double q, int64_t needed,
                                         int64_t limit);

// Where a side's terms peak: the k of the largest term, that term (to full precision), and the
// size relative to it below which terms are dropped (e^-70: even a billion of them change no
// digit of a long double sum).
struct SidePeak {
    int64_t top = 0;
    long double topTerm = 0;
    long double negligible = 0;
};
SidePeak FindSidePeak(long double p, long double q, int64_t needed, int64_t limit);

// t(k+1) / t(k) = q (needed + k) / (k + 1).
inline long double SideTermRatio(long double q, int64_t needed, int64_t k) {
    return q * static_cast<long double>(needed + k) / static_cast<long double>(k + 1);
}

// The same terms handed to visit one by one without keeping them (a match of a billion games
// has about a million): the largest first, then the smaller k downwards, then the larger upwards.
// The terms relative to the largest lie between e^-70 and 1, so a plain product of the ratios
// neither overflows nor underflows.
template <typename Visit>
void VisitSideWinningScores(long double p, long double q, int64_t needed, int64_t limit,
                            Visit&& visit) {
    if (p <= 0 || needed < 1 || limit < 1) {
        return;
    }
    if (q <= 0) {
        visit(SideScore{0, 1});
        return;
    }
    const SidePeak peak = FindSidePeak(p, q, needed, limit);
    visit(SideScore{peak.top, peak.topTerm});
    long double relative = 1;
    for (int64_t k = peak.top - 1; k >= 0; --k) {
        relative /= SideTermRatio(q, needed, k);
        if (relative < peak.negligible) {
            break;
        }
        visit(SideScore{k, relative * peak.topTerm});
    }
    relative = 1;
    for (int64_t k = peak.top + 1; k < limit; ++k) {
        relative *= SideTermRatio(q, needed, k - 1);
        if (relative < peak.negligible) {
            break;
        }
        visit(SideScore{k, relative * peak.topTerm});
    }
}
