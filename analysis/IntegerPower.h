#pragma once
// base raised to a whole exponent, as near to the exact value as the C library's powl gives it
// on Linux (within a unit in the last place). MinGW-w64's powl is off by dozens of units for
// large exponents, so IntegerPower_win.cpp multiplies out the power itself.
#include <cstdint>

long double IntegerPower(long double base, int64_t exponent);
