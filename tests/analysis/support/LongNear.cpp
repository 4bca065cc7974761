/*
 * Compares long doubles within an absolute tolerance and reports a failure with 21 digits.
 */
#include "support/LongNear.h"

#include <cmath>
#include <cstdio>

::testing::AssertionResult LongNear(long double actual, long double expected,
                                    long double tolerance) {
    // A NaN makes this comparison false, so it fails the assertion.
    if (std::fabs(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    char text[160];
    std::snprintf(text, sizeof text, "%.21Lg differs from %.21Lg by more than %.3Lg", actual,
                  expected, tolerance);
    return ::testing::AssertionFailure() << text;
}
