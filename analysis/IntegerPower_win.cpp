// Squaring and multiplying in pairs of long doubles (a value and its rounding error, kept with
// Dekker's exact products), so that the error stays within one unit in the last place however
// many steps the exponent takes.
#include "analysis/IntegerPower.h"

#include <cmath>

namespace {

struct Pair {
    long double high;
    long double low;
};

// Splits a 64-bit significand into two halves whose products are exact.
constexpr long double kSplitter = 4294967297.0L; // 2^32 + 1

Pair ExactProduct(long double a, long double b) {
    const long double product = a * b;
    const long double ta = kSplitter * a;
    const long double aHigh = ta - (ta - a);
    const long double aLow = a - aHigh;
    const long double tb = kSplitter * b;
    const long double bHigh = tb - (tb - b);
    const long double bLow = b - bHigh;
    const long double error =
        ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    return {product, error};
}

Pair Multiply(Pair a, Pair b) {
    const Pair product = ExactProduct(a.high, b.high);
    const long double low = product.low + (a.high * b.low + a.low * b.high);
    const long double high = product.high + low;
    return {high, low - (high - product.high)};
}

} // namespace

long double IntegerPower(long double base, int64_t exponent) {
    // Where the pairs could overflow or lose their low part, the library's answer is as good.
    if (exponent < 0 || !std::isfinite(base) || base == 0 || std::fabs(base) > 1e100L ||
        std::fabs(base) < 1e-100L) {
        return std::pow(base, static_cast<long double>(exponent));
    }
    Pair result{1.0L, 0.0L};
    Pair square{base, 0.0L};
    for (int64_t rest = exponent; rest > 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            result = Multiply(result, square);
        }
        if (rest > 1) {
            square = Multiply(square, square);
        }
    }
    return result.high + result.low;
}
