// Squaring and multiplying in pairs of long doubles (a value and its rounding error, kept with
// Dekker's exact products), so that the error stays far below a unit in the last place however
// many steps the exponent takes. The pair is kept scaled to [1/2, 1) with its power of two
// apart, so that no step overflows or underflows; only the result is scaled back.
#include "analysis/IntegerPower.h"

#include "analysis/ErrorFreeArithmetic.h"

#include <algorithm>
#include <cmath>

namespace {

// value 2^exponent, value.high in [1/2, 1) or 0.
struct ScaledPair {
    LongPair value;
    int64_t exponent = 0;
};

ScaledPair Normalized(LongPair value, int64_t exponent) {
    int shift = 0;
    const long double high = std::frexp(value.high, &shift);
    return {{high, std::ldexp(value.low, -shift)}, exponent + shift};
}

// Beyond 2^(+-2^20) every long double is 0 or infinite. The exponents of one power all lie on
// the side of 0 where |base| lies against 1 (a significand's square stays in [1/4, 1)), so
// holding them within these bounds changes no result and keeps their sums from overflowing.
constexpr int64_t kFarExponent = int64_t{1} << 20;

ScaledPair Multiply(const ScaledPair& a, const ScaledPair& b) {
    const int64_t exponent = std::clamp(a.exponent + b.exponent, -kFarExponent, kFarExponent);
    return Normalized(PairProduct(a.value, b.value), exponent);
}

} // namespace

long double IntegerPower(long double base, int64_t exponent) {
    ScaledPair result{{0.5L, 0}, 1};
    ScaledPair square = Normalized({base, 0}, 0);
    for (int64_t rest = exponent; rest > 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            result = Multiply(result, square);
        }
        if (rest > 1) {
            square = Multiply(square, square);
        }
    }
    return std::ldexp(result.value.high + result.value.low, static_cast<int>(result.exponent));
}
