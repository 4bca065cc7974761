#pragma once
// EXPECT_NEAR compares in double; the exact values need long double tolerances.
#include <gtest/gtest.h>

::testing::AssertionResult LongNear(long double actual, long double expected,
                                    long double tolerance);
