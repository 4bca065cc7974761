/*
 * The sign of Γ(x) goes to a local and is dropped.
 */
#include "analysis/LogGamma.h"

#include <math.h> // lgammal_r

long double LogGamma(long double x) {
    int sign = 0;
    return lgammal_r(x, &sign);
}
