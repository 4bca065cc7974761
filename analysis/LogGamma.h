#pragma once
// The natural logarithm of |Γ(x)|, safe to call from several threads at once (std::lgamma writes
// the global signgam, a race when two threads compute). Each C library names its reentrant form
// differently: LogGamma.cpp calls glibc's, LogGamma_win.cpp MinGW-w64's.
long double LogGamma(long double x);
