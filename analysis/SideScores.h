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
// is computed through logarithms; the others are products of the ratios of neighbouring terms
// relative to it, so no term overflows or underflows on the way however long the match, and the
// work grows with the spread of the scores, not with the length of the match. p and q are the
// side's game odds (p + q = 1).
std::vector<SideScore> SideWinningScores(long double p, long double q, int64_t needed,
                                         int64_t limit);
