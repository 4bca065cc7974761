#pragma once
// base raised to a whole exponent >= 0 (a negative one gives 1), for a finite base: within a
// unit in the last place of the exact value however large the exponent, and the same bits on
// every system (the C libraries' powl differ; MinGW-w64's is off by dozens of units for large
// exponents).
#include <cstdint>

long double IntegerPower(long double base, int64_t exponent);
