#pragma once
// e^x and e^x - 1 for long doubles, written with + - * /, exact scaling by powers of two and
// exact constants only, so that Linux and Windows give the same bits (their C libraries' expl
// and expm1l differ in the last place here and there). Within a unit in the last place of the
// exact value; e^x - 1 keeps its relative precision for x near 0. Both are safe to call from
// several threads at once.
long double Exp(long double x);
long double ExpMinusOne(long double x);
