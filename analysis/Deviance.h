#pragma once
// x ln(x/m) + m - x, the deviance of a count x >= 1 from its expectation m > 0 (it is >= 0,
// and 0 only at x = m), as a pair accurate to about 2^-68 of its size, and far better near
// x = m: there it comes from a series in (x - m)/(x + m) that never subtracts the nearly equal
// x ln(x/m) and x - m, so a probability written as e^-deviance keeps its relative precision
// however large x.
#include "analysis/ErrorFreeArithmetic.h"

LongPair Deviance(long double x, LongPair m);
