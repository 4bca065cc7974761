#include "analysis/LogGamma.h"

// MinGW-w64's reentrant form, which its math.h does not declare.
extern "C" long double __lgammal_r(long double x, int* sign);

long double LogGamma(long double x) {
    int sign = 0;
    return __lgammal_r(x, &sign);
}
