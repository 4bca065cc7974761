// With v = (x - m)/(x + m), x/m = (1 + v)/(1 - v) and ln(x/m) = 2 (v + v^3/3 + v^5/5 + ...), so
// x ln(x/m) + m - x = (x - m) v + 2x (v^3/3 + v^5/5 + ...), a sum of terms of one sign whose
// tail is within 2/3 |v| of the first. Beyond |v| = 0.1 the two sides of the plain form differ
// enough (by a tenth at least) that its logarithm taken in pairs loses little.
#include "analysis/Deviance.h"

#include "analysis/Logarithm.h"

#include <cmath>
#include <limits>

namespace {

constexpr long double kSeriesBelow = 0.1L;
constexpr long double kThirdHigh = 0x1.5555555555555556p-2L;
constexpr long double kThirdLow = -0x1.5555555555555556p-67L;
// 1/(2j + 3) for j = 11 down to 1: the series 1/3 + w/5 + w^2/7 + ... beyond 1/3, in w = v^2.
// Its first left-out term, w^12/27, is below 2^-85 for |v| < 0.1.
constexpr long double kOddReciprocals[] = {
    1.0L / 25, 1.0L / 23, 1.0L / 21, 1.0L / 19, 1.0L / 17, 1.0L / 15,
    1.0L / 13, 1.0L / 11, 1.0L / 9,  1.0L / 7,  1.0L / 5,
};

LongPair SeriesDeviance(long double x, LongPair difference, LongPair v) {
    const LongPair w = PairProduct(v, v);
    long double tail = 0;
    for (const long double coefficient : kOddReciprocals) {
        tail = (tail + coefficient) * w.high;
    }
    const LongPair head = QuickTwoSum(kThirdHigh, tail);
    const LongPair coefficient = QuickTwoSum(head.high, head.low + kThirdLow);
    const LongPair odd = PairProduct(PairProduct(w, v), coefficient);
    return PairSum(PairProduct(difference, v), PairProduct(odd, {2 * x, 0}));
}

LongPair PlainDeviance(long double x, LongPair m) {
    const LongPair ratio = PairQuotient({x, 0}, m);
    if (!std::isfinite(ratio.high)) {
        return {std::numeric_limits<long double>::infinity(), 0};
    }
    const LongPair logHigh = LogAsPair(ratio.high);
    const LongPair log = QuickTwoSum(logHigh.high, logHigh.low + ratio.low / ratio.high);
    return PairSum(PairSum(PairProduct({x, 0}, log), m), {-x, 0});
}

} // namespace

LongPair Deviance(long double x, LongPair m) {
    const LongPair difference = PairSum({x, 0}, {-m.high, -m.low});
    const LongPair v = PairQuotient(difference, PairSum({x, 0}, m));
    if (std::fabs(v.high) < kSeriesBelow) {
        return SeriesDeviance(x, difference, v);
    }
    return PlainDeviance(x, m);
}
