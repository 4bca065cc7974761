#pragma once
// The remainder of Stirling's formula, ln n! - (n + 1/2) ln n + n - ln sqrt(2π), for a whole
// n >= 1. It is small (below 1/12) and known to full relative precision, so the probabilities
// of long matches can be written with it and never need the difference of two huge
// log-factorials, which keeps only their absolute precision. Safe to call from several threads.
#include <cstdint>

long double StirlingRemainder(int64_t n);
