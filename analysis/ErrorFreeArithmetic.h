#pragma once
// Sums and products of long doubles kept exactly as the rounded result and its rounding error,
// from + - * alone, which both systems round the same way (IEEE round to nearest). The math of
// the exact values (Exponential, Logarithm, Deviance, BinomialTerm, IntegerPower) carries its
// critical steps in such pairs, so that its results are near the correctly rounded ones and the
// same on every system, whatever the C library. The constants assume the x87 format (64-bit
// significand), which GCC gives long double on Linux and on MinGW-w64.
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the exact values' math is written for 80-bit long doubles");

// ln 2 = kLn2High + kLn2Low to about 2^-112 of its size. The high part has 48 bits, so that its
// product with any whole number below 2^15 (every binary exponent of a long double) is exact.
inline constexpr long double kLn2High = 0x1.62e42fefa39ep-1L;
inline constexpr long double kLn2Low = 0x1.e6af278ece600fccp-50L;

// high + low, with |low| at most half a unit in the last place of high.
struct LongPair {
    long double high = 0;
    long double low = 0;
};

// a + b exactly, when |a| >= |b| or a is 0 (Dekker's fast two-sum).
inline LongPair QuickTwoSum(long double a, long double b) {
    const long double sum = a + b;
    return {sum, b - (sum - a)};
}

// a + b exactly, in any order (Knuth's two-sum).
inline LongPair TwoSum(long double a, long double b) {
    const long double sum = a + b;
    const long double bPart = sum - a;
    const long double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

// a * b exactly, barring overflow and underflow: each factor is split into two 32-bit halves
// (Veltkamp, with 2^32 + 1), whose products are exact (Dekker's two-product).
inline LongPair TwoProduct(long double a, long double b) {
    constexpr long double kSplitter = 0x1.00000001p32L;
    const long double product = a * b;
    const long double aScaled = kSplitter * a;
    const long double aHigh = aScaled - (aScaled - a);
    const long double aLow = a - aHigh;
    const long double bScaled = kSplitter * b;
    const long double bHigh = bScaled - (bScaled - b);
    const long double bLow = b - bHigh;
    const long double error =
        ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

// The product of two pairs to about 2^-125 of its size.
inline LongPair PairProduct(LongPair a, LongPair b) {
    const LongPair product = TwoProduct(a.high, b.high);
    return QuickTwoSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

// The sum of two pairs; to about 2^-125 of the larger unless they nearly cancel.
inline LongPair PairSum(LongPair a, LongPair b) {
    const LongPair sum = TwoSum(a.high, b.high);
    return QuickTwoSum(sum.high, sum.low + (a.low + b.low));
}

// a / b to about 2^-125 of its size: the quotient of the high parts, and the remainder
// a - quotient b (its leading part exact, since the product nearly equals a.high) over b.
inline LongPair PairQuotient(LongPair a, LongPair b) {
    const long double quotient = a.high / b.high;
    const LongPair back = TwoProduct(quotient, b.high);
    const long double remainder = ((a.high - back.high) - back.low) + (a.low - quotient * b.low);
    return QuickTwoSum(quotient, remainder / b.high);
}
