// x = 2^e m with sqrt(1/2) <= m < sqrt(2), so ln x = e ln 2 + ln m, and ln m = 2 atanh f with
// f = (m - 1)/(m + 1), |f| <= 0.1716, from the series 2 (f + f^3/3 + f^5/5 + ...). f is
// carried as a pair (its quotient and the quotient's remainder), and e ln 2 is taken with ln 2
// split into a 48-bit high part, whose product with any exponent of the range is exact, and
// the rest.
#include "analysis/Logarithm.h"

#include <cmath>
#include <limits>

namespace {

constexpr long double kSqrtHalf = 0x1.6a09e667f3bcc908p-1L;
// Below this |x|, ln(1 + x) rounds to x.
constexpr long double kTinyBelow = 0x1p-70L;

// 2/(2j + 1) for j = 13 down to 1: the series beyond 2f. Its first left-out term relative to
// 2f, f^28/29, is below 2^-75.
constexpr long double kAtanhTail[] = {
    0x1.2f684bda12f684bep-4L, 0x1.47ae147ae147ae14p-4L, 0x1.642c8590b21642c8p-4L,
    0x1.8618618618618618p-4L, 0x1.af286bca1af286bcp-4L, 0x1.e1e1e1e1e1e1e1e2p-4L,
    0x1.1111111111111112p-3L, 0x1.3b13b13b13b13b14p-3L, 0x1.745d1745d1745d18p-3L,
    0x1.c71c71c71c71c71cp-3L, 0x1.2492492492492492p-2L, 0x1.999999999999999ap-2L,
    0x1.5555555555555556p-1L,
};

// ln(1 + u + uLow) as a pair, for sqrt(1/2) - 1 <= u < sqrt(2) - 1 and |uLow| <= |u|/2.
LongPair LogOnePlusNearZero(long double u, long double uLow) {
    const LongPair denominator = QuickTwoSum(2, u);
    const long double denominatorLow = denominator.low + uLow;
    const long double f = u / denominator.high;
    // The quotient's remainder, u + uLow - f (2 + u + uLow); u - back.high is exact.
    const LongPair back = TwoProduct(f, denominator.high);
    const long double remainder = (u - back.high) - back.low + uLow - f * denominatorLow;
    const long double fLow = remainder / denominator.high;
    const long double f2 = f * f;
    long double series = 0;
    for (const long double coefficient : kAtanhTail) {
        series = series * f2 + coefficient;
    }
    return QuickTwoSum(2 * f, 2 * fLow + series * f2 * f);
}

// e ln 2 + ln m as a pair, from ln m (|ln m| <= ln(2)/2).
LongPair AddPowerOfTwo(int e, LongPair logM) {
    if (e == 0) {
        return logM;
    }
    const LongPair sum = QuickTwoSum(e * kLn2High, logM.high);
    return QuickTwoSum(sum.high, sum.low + (logM.low + e * kLn2Low));
}

// m with sqrt(1/2) <= m < sqrt(2), and e, such that x = 2^e m.
long double Significand(long double x, int& e) {
    const long double m = std::frexp(x, &e);
    if (m >= kSqrtHalf) {
        return m;
    }
    --e;
    return 2 * m;
}

} // namespace

LongPair LogAsPair(long double x) {
    int e = 0;
    const long double m = Significand(x, e);
    return AddPowerOfTwo(e, LogOnePlusNearZero(m - 1, 0));
}

long double Log(long double x) {
    if (std::isnan(x) || x == std::numeric_limits<long double>::infinity()) {
        return x;
    }
    if (x == 0) {
        return -std::numeric_limits<long double>::infinity();
    }
    if (x < 0) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    const LongPair log = LogAsPair(x);
    return log.high + log.low;
}

long double LogOnePlus(long double x) {
    if (std::isnan(x) || x == std::numeric_limits<long double>::infinity() ||
        std::fabs(x) < kTinyBelow) {
        return x;
    }
    if (x == -1) {
        return -std::numeric_limits<long double>::infinity();
    }
    if (x < -1) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
    if (x >= kSqrtHalf - 1 && x < 2 * kSqrtHalf - 1) {
        const LongPair log = LogOnePlusNearZero(x, 0);
        return log.high + log.low;
    }
    // 1 + x exactly as a pair, its high part split into 2^e m and its low part scaled alike.
    const LongPair sum = TwoSum(1, x);
    int e = 0;
    const long double m = Significand(sum.high, e);
    const LongPair log = AddPowerOfTwo(e, LogOnePlusNearZero(m - 1, std::ldexp(sum.low, -e)));
    return log.high + log.low;
}
