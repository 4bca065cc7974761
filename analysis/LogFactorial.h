#pragma once
// ln(n!) = ln Γ(n + 1) for a whole n >= 0, the same bits on every system (the C libraries'
// lgammal differ in the last place, which the differences of log-factorials of the match odds
// turn into differences in the 13th digit). Within a unit in the last place of the exact value;
// safe to call from several threads at once.
#include <cstdint>

long double LogFactorial(int64_t n);
