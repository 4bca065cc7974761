#include "analysis/IntegerPower.h"

#include <cmath>

long double IntegerPower(long double base, int64_t exponent) {
    return std::pow(base, static_cast<long double>(exponent));
}
