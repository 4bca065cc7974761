#pragma once
// The natural logarithm of long doubles, written with + - * /, exact scaling by powers of two
// and exact constants only, so that Linux and Windows give the same bits (their C libraries'
// logl and log1pl differ in the last place here and there). Within a unit in the last place of
// the exact value; ln(1 + x) keeps its relative precision for x near 0. Safe to call from
// several threads at once.
#include "analysis/ErrorFreeArithmetic.h"

long double Log(long double x);
long double LogOnePlus(long double x);
// ln x as a pair accurate to about 2^-70 of its size, for a finite x > 0.
LongPair LogAsPair(long double x);
