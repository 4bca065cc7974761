// The term is needed/n times the binomial probability of needed wins in n = needed + k games,
// written as Loader's saddle-point form:
// sqrt(needed / (2π n k)) e^(s(n) - s(needed) - s(k) - D(needed, n p) - D(k, n q)),
// with s the remainder of Stirling's formula and D the deviance, each small or kept in pairs,
// so the exponent carries its absolute precision into the term's relative one. With few wins
// needed or few games lost, the binomial coefficient is a short exact-ish product instead.
#include "analysis/BinomialTerm.h"

#include "analysis/Deviance.h"
#include "analysis/ErrorFreeArithmetic.h"
#include "analysis/Exponential.h"
#include "analysis/IntegerPower.h"
#include "analysis/StirlingRemainder.h"

#include <algorithm>
#include <cmath>

namespace {

// Up to this many factors the coefficient's roundings stay within a few units in the last place.
constexpr int64_t kDirectUpTo = 8;
constexpr long double kInverseSqrtTwoPi = 0x1.9884533d436508dp-2L;

// C(small + large, small) p^needed q^k, small being the lesser of needed - 1 and k.
long double DirectTerm(long double p, long double q, int64_t needed, int64_t k) {
    const int64_t small = std::min(needed - 1, k);
    const long double large = static_cast<long double>(std::max(needed - 1, k));
    long double coefficient = 1;
    for (int64_t i = 1; i <= small; ++i) {
        coefficient =
            coefficient * (large + static_cast<long double>(i)) / static_cast<long double>(i);
    }
    return coefficient * IntegerPower(p, needed) * IntegerPower(q, k);
}

long double SaddlePointTerm(long double p, long double q, int64_t needed, int64_t k) {
    const long double wins = static_cast<long double>(needed);
    const long double losses = static_cast<long double>(k);
    const long double games = wins + losses;
    const LongPair deviance =
        PairSum(Deviance(wins, TwoProduct(games, p)), Deviance(losses, TwoProduct(games, q)));
    const long double stirling =
        StirlingRemainder(needed + k) - StirlingRemainder(needed) - StirlingRemainder(k);
    const LongPair exponent = PairSum({stirling, 0}, {-deviance.high, -deviance.low});
    // e^(high + low) = e^high (1 + low) to far below a unit in the last place.
    const long double power = Exp(exponent.high);
    const long double spread = std::sqrt(wins / (games * losses)) * kInverseSqrtTwoPi;
    return spread * (power + power * exponent.low);
}

} // namespace

long double NegativeBinomialTerm(long double p, long double q, int64_t needed, int64_t k) {
    if (std::min(needed, k + 1) <= kDirectUpTo) {
        return DirectTerm(p, q, needed, k);
    }
    return SaddlePointTerm(p, q, needed, k);
}
