// Up to 25!, the factorial itself is exact in a long double (its odd part has fewer than 64
// bits) and its logarithm is taken. Beyond, Stirling's series for x = n + 1:
// ln Γ(x) = (x - 1/2) ln x - x + ln(2π)/2 + Σ B_2j / (2j (2j - 1) x^(2j - 1)),
// with x ln x - x carried in pairs; six terms of the sum leave an error below 2^-68 of the
// result from x = 27 on.
#include "analysis/LogFactorial.h"

#include "analysis/ErrorFreeArithmetic.h"
#include "analysis/Logarithm.h"

namespace {

constexpr int64_t kExactFactorialsUpTo = 25;
// ln(2π)/2 as a pair.
constexpr long double kHalfLogTwoPiHigh = 0x1.d67f1c864beb4a6ap-1L;
constexpr long double kHalfLogTwoPiLow = -0x1.ad0dbffaef9b7f7p-66L;
// B_2j / (2j (2j - 1)) for j = 6 down to 1: -691/360360, 1/1188, -1/1680, 1/1260, -1/360, 1/12.
constexpr long double kStirling[] = {
    -0x1.f6ab0d9993c7c82p-10L, 0x1.b951e2b18ff2357p-11L,  -0x1.3813813813813814p-11L,
    0x1.a01a01a01a01a01ap-11L, -0x1.6c16c16c16c16c16p-9L, 0x1.5555555555555556p-4L,
};

long double LogExactFactorial(int64_t n) {
    long double factorial = 1;
    for (int64_t i = 2; i <= n; ++i) {
        factorial *= static_cast<long double>(i);
    }
    return Log(factorial);
}

} // namespace

long double LogFactorial(int64_t n) {
    if (n <= kExactFactorialsUpTo) {
        return LogExactFactorial(n);
    }
    const long double x = static_cast<long double>(n) + 1;
    const LongPair logX = LogAsPair(x);
    const LongPair product = TwoProduct(x, logX.high);
    const LongPair head = QuickTwoSum(product.high, -x);
    const long double z = 1 / x;
    const long double z2 = z * z;
    long double series = 0;
    for (const long double coefficient : kStirling) {
        series = series * z2 + coefficient;
    }
    const long double low = head.low + product.low + x * logX.low - logX.high / 2 - logX.low / 2 +
                            kHalfLogTwoPiHigh + kHalfLogTwoPiLow + series * z;
    return head.high + low;
}
