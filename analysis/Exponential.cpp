// x = k ln 2 + r with |r| <= ln(2)/2 (Cody and Waite: ln 2 split into a 48-bit high part, whose
// products with any k of the range are exact, and the rest), then e^r - 1 from its Taylor
// series, the leading r + r^2/2 carried in pairs, and e^x = 2^k e^r.
#include "analysis/Exponential.h"

#include "analysis/ErrorFreeArithmetic.h"

#include <cmath>
#include <limits>

namespace {

constexpr long double kLog2E = 0x1.71547652b82fe178p0L;
// Beyond these e^x is surely infinite, or below half the least subnormal; nearer in, the final
// scaling by 2^k gives the same.
constexpr long double kOverflowAbove = 11357;
constexpr long double kVanishesBelow = -11400;
// Below this e^x is less than half a unit in the last place of 1, so e^x - 1 rounds to -1.
constexpr long double kMinusOneBelow = -50;
// Beyond 2^k with this k, taking 1 off e^x changes it by less than 2^-35 of an ulp (and the
// pairs could overflow).
constexpr int kOneNegligibleAbove = 100;
// Below this |x|, e^x - 1 rounds to x.
constexpr long double kTinyBelow = 0x1p-70L;

// 1/n! for n = 16 down to 3: the series beyond r^2/2. Its first left-out term, r^17/17!, is
// below 2^-74 for |r| <= ln(2)/2.
constexpr long double kTaylorTail[] = {
    0x1.ae7f3e733b81f11ep-45L, 0x1.ae7f3e733b81f11ep-41L, 0x1.93974a8c07c9d20cp-37L,
    0x1.6124613a86d097cap-33L, 0x1.1eed8eff8d897b54p-29L, 0x1.ae64567f544e38fep-26L,
    0x1.27e4fb7789f5c72ep-22L, 0x1.71de3a556c7338fap-19L, 0x1.a01a01a01a01a01ap-16L,
    0x1.a01a01a01a01a01ap-13L, 0x1.6c16c16c16c16c16p-10L, 0x1.1111111111111112p-7L,
    0x1.5555555555555556p-5L,  0x1.5555555555555556p-3L,
};

// x = k ln 2 + r + rLow, the reduced argument as a pair.
struct Reduced {
    int k = 0;
    long double r = 0;
    long double rLow = 0;
};

Reduced ReduceByLn2(long double x) {
    const long double k = std::floor(x * kLog2E + 0.5L);
    // Exact: k kLn2High has at most 63 bits, and x and it are multiples of 2^-65 or coarser
    // whose difference is below 1/2.
    const long double high = x - k * kLn2High;
    const LongPair r = TwoSum(high, -k * kLn2Low);
    return {static_cast<int>(k), r.high, r.low};
}

// e^(r + rLow) - 1 as a pair, for |r| <= ln(2)/2 and rLow within an ulp of r.
LongPair ExpMinusOneNearZero(long double r, long double rLow) {
    long double series = 0;
    for (const long double coefficient : kTaylorTail) {
        series = series * r + coefficient;
    }
    const long double tail = series * r * (r * r);
    const LongPair square = TwoProduct(r, r);
    const LongPair head = QuickTwoSum(r, square.high / 2);
    // e^(r + rLow) = e^r (1 + rLow) to far below an ulp.
    const long double low = head.low + (square.low / 2 + tail) + rLow * (1 + head.high);
    return QuickTwoSum(head.high, low);
}

// e^r as a pair, from e^r - 1.
LongPair OnePlus(LongPair e) {
    const LongPair sum = QuickTwoSum(1, e.high);
    return QuickTwoSum(sum.high, sum.low + e.low);
}

} // namespace

long double Exp(long double x) {
    if (std::isnan(x)) {
        return x;
    }
    if (x > kOverflowAbove) {
        return std::numeric_limits<long double>::infinity();
    }
    if (x < kVanishesBelow) {
        return 0;
    }
    const Reduced reduced = ReduceByLn2(x);
    const LongPair power = OnePlus(ExpMinusOneNearZero(reduced.r, reduced.rLow));
    return std::ldexp(power.high + power.low, reduced.k);
}

long double ExpMinusOne(long double x) {
    if (std::isnan(x) || std::fabs(x) < kTinyBelow) {
        return x;
    }
    if (x > kOverflowAbove) {
        return std::numeric_limits<long double>::infinity();
    }
    if (x < kMinusOneBelow) {
        return -1;
    }
    const Reduced reduced = ReduceByLn2(x);
    const LongPair near = ExpMinusOneNearZero(reduced.r, reduced.rLow);
    if (reduced.k == 0) {
        return near.high + near.low;
    }
    const LongPair power = OnePlus(near);
    if (reduced.k > kOneNegligibleAbove) {
        return std::ldexp(power.high + power.low, reduced.k);
    }
    // 2^k e^r - 1, the power scaled exactly and the 1 taken off in pairs.
    const LongPair less = TwoSum(std::ldexp(power.high, reduced.k), -1);
    return less.high + (less.low + std::ldexp(power.low, reduced.k));
}
