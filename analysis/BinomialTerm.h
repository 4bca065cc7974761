#pragma once
// C(needed - 1 + k, k) p^needed q^k, the probability that a side winning each game with p
// (losing with q) reaches its needed-th win with the other side at k, within a few units in
// the last place for terms near their distribution's peak, whatever the size of needed and k
// (far in a tail, about |ln term| 2^-68 relative). p + q = 1 is assumed: the form leaves out
// (needed + k)(p + q - 1), so odds rounded on both sides count as the consistent pair.
// The plain form through log-factorials loses ten digits at a hundred million games: the
// log-factorials are billions there, and their difference keeps only their absolute precision.
// Safe to call from several threads at once.
#include <cstdint>

long double NegativeBinomialTerm(long double p, long double q, int64_t needed, int64_t k);
