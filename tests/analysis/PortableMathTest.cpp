// The exact values' math gives the same bits on every system: it needs only the x87's 64-bit
// significand in the thread that computes, and the exact scaling and rounding IEEE defines.
#include "analysis/Exponential.h"
#include "analysis/IntegerPower.h"
#include "analysis/Logarithm.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

namespace {

// 1 + 2^-63 is a long double only with all 64 bits of the significand. Windows starts its
// threads rounding to 53 bits; the MinGW-w64 runtime restores 64 for the main thread and for
// each std::thread.
bool SixtyFourBitSignificand() {
    volatile long double one = 1;
    volatile long double last = 0x1p-63L;
    return (one + last) - one == last;
}

TEST(PortableMathTest, LongDoublesKeepTheirSixtyFourBitsInEveryThread) {
    EXPECT_TRUE(SixtyFourBitSignificand());
    bool inThread = false;
    std::thread thread([&] { inThread = SixtyFourBitSignificand(); });
    thread.join();
    EXPECT_TRUE(inThread);
}

// The correctly rounded values (worked out to 600 bits), which each function gives at these
// points: the analysis's own arguments, results near overflow and among the subnormals, and
// whole numbers past 2^31.
TEST(PortableMathTest, CorrectlyRoundedValuesToTheLastBit) {
    struct Known {
        const char* call;
        long double value;
        long double exact;
    };
    const Known known[] = {
        {"Exp(-70)", Exp(-70), 0x1.02057d1245ceaf62p-101L},
        {"Exp(1)", Exp(1), 0x1.5bf0a8b145769536p1L},
        {"Exp(-11390.5L)", Exp(-11390.5L), 0xfcep-16445L},
        {"Exp(11356.5L)", Exp(11356.5L), 0x1.f427b74653baed1ap16383L},
        {"ExpMinusOne(1e-5L)", ExpMinusOne(1e-5L), 0x1.4f8bc681cdfb5556p-17L},
        {"ExpMinusOne(-0.3L)", ExpMinusOne(-0.3L), -0x1.0966f2c7907f62e4p-2L},
        {"ExpMinusOne(-40)", ExpMinusOne(-40), -0x1.ffffffffffffff64p-1L},
        {"ExpMinusOne(200)", ExpMinusOne(200), 0x1.73f60ea79f5b9456p288L},
        {"Log(0.4990234375L)", Log(0.4990234375L), -0x1.63e4700500f77d36p-1L},
        {"Log(0x1p-16445L)", Log(0x1p-16445L), -0x1.6436716d5406e6d8p13L},
        {"Log(1e-4000L)", Log(1e-4000L), -0x1.1fd2b914f151701cp13L},
        {"LogOnePlus(-0.4990234375L)", LogOnePlus(-0.4990234375L), -0x1.61e46fda56466c24p-1L},
        {"LogOnePlus(-1e-10L)", LogOnePlus(-1e-10L), -0x1.b7cdfd9dda4e2fbp-34L},
        {"LogOnePlus(3)", LogOnePlus(3), 0x1.62e42fefa39ef358p0L},
        {"IntegerPower(0.9990234375L, 999999)", IntegerPower(0.9990234375L, 999999),
         0x1.592b01de038bd50ep-1410L},
        {"IntegerPower(0.4990234375L, 16390)", IntegerPower(0.4990234375L, 16390), 0x1b5p-16445L},
        {"IntegerPower(0.75L, 3)", IntegerPower(0.75L, 3), 0x1.bp-2L},
    };
    for (const Known& k : known) {
        char text[120];
        std::snprintf(text, sizeof text, "%s = %La, not %La", k.call, k.value, k.exact);
        EXPECT_EQ(k.value, k.exact) << text;
    }
}

} // namespace
