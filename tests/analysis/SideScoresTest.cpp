// The largest term of each side is the anchor every other term is scaled from, so its relative
// error is the whole sum's: it must hold its last digits at a billion games.
#include "analysis/SideScores.h"

#include "analysis/GameOdds.h"
#include "analysis/MatchOdds.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

struct PeakCase {
    long double p; // q = 1 - p is exact for each
    int64_t needed;
    int64_t limit;
    int64_t top;
    long double term; // worked out to 40 digits, rounded to a long double
    int ulps;
};

// Near their peak the terms' exponents are small and the result keeps a few units in the last
// place; terms far in a tail (below e^-100) carry about |ln term| 2^-70 of relative error from
// the logarithm of the plain deviance, still far below a shown digit.
const PeakCase kPeaks[] = {
    {0xa.b848p-4L, 99999999, 99999999, 49255837, 0x1.864e62d729c6ae4p-15L, 4},
    {0xa.b848p-4L, 1000, 1000, 492, 0x1.e24c4575e5623aeap-7L, 4},
    {0xa.8f8p-5L, 1000, 1000, 999, 0x1.7e4bd1999c644d2p-185L, 4},
    {0x8p-4L, 999999999, 999999999, 999999998, 0x1.2b538c20d307ee78p-17L, 4},
    {0x8p-4L, 2000000000, 2000000001, 1999999999, 0x1.a74fb778111d6ef8p-18L, 4},
    {0x8p-4L, 2000, 1000, 999, 0x1.a0616cbabd69e4d6p-253L, 50},
    {0x8p-4L, 60000, 30000, 29999, 0x1.fae5780df27ae808p-7364L, 50},
    {0x8p-4L, 30, 31, 29, 0x1.ab48140c49e0cp-5L, 4},
    {0x8p-33L, 1, 2000000000, 0, 0x1p-30L, 4},
    {0x8p-33L, 20, 2000000000, 1999999999, 0x1.85ea7ffe6e73d9a4p-73L, 4},
    {0x8p-33L, 9, 2000000000, 1999999999, 0x1.2484d5110631d69cp-41L, 4},
    {0xf.ffffp-4L, 2000000000, 10000, 1907, 0x1.2b54b2e6bd419c6ap-7L, 4},
    {0xf.ffep-4L, 5, 100, 0, 0x1.ffec004fff6000ap-1L, 4},
    {0xf.fcp-4L, 1000000, 2000000000, 977, 0x1.a1ee424c40978f36p-7L, 4},
    {0xa.8f5c28f5c28f5c2p-5L, 12345, 1000000, 25062, 0x1.7b7c519eaa40e568p-10L, 4},
    {0x8p-5L, 9, 1000, 24, 0x1.49cfc3883bdebcep-5L, 4},
    {0x8p-18L, 70000, 2000000000, 1999999999, 0x1.b540d59a01786a34p-931L, 4},
    {0x8p-18L, 73000, 2000000000, 1999999999, 0x1.4a0c9f32c2e52b08p-1615L, 4},
    {0xc.cccccccccccccccp-5L, 3000, 3000, 2999, 0x1.5ee8f710b9600092p-185L, 4},
    {0x8p-10L, 2, 2000000000, 127, 0x1.7a2fd27c9907b906p-9L, 4},
    {0x8p-10L, 8, 2000000000, 889, 0x1.325b44f4edf59f2cp-10L, 4},
    {0x8p-10L, 9, 2000000000, 1016, 0x1.1eff0e4a375217cp-10L, 4},
    {0xf.fep-4L, 100000000, 2, 1, 0, 4},
};

TEST(SideScoresTest, LargestTermsToTheirLastPlaces) {
    for (const PeakCase& c : kPeaks) {
        const SidePeak peak = FindSidePeak(c.p, 1 - c.p, c.needed, c.limit);
        char text[160];
        std::snprintf(text, sizeof text, "p %La needed %lld limit %lld: %La, not %La", c.p,
                      static_cast<long long>(c.needed), static_cast<long long>(c.limit),
                      peak.topTerm, c.term);
        EXPECT_EQ(peak.top, c.top) << text;
        EXPECT_LE(std::fabs(peak.topTerm - c.term), c.ulps * 0x1p-63L * c.term) << text;
    }
}

// The player's side (e^-12000000) adds nothing; the other side's terms, scaled from its peak,
// give 149257536.9969937141295... games.
TEST(SideScoresTest, ExpectedGamesOfAHundredMillionGameMatch) {
    const long double expected = 149257536.9969937141295436L;
    const MatchOdds odds = ComputeMatchOdds(MatchRuleFor(99999999, 0, 0), GeneratorGameOdds(3300));
    EXPECT_LE(std::fabs(odds.expectedGames - expected), 1e-17L * expected)
        << static_cast<double>((odds.expectedGames - expected) / expected);
}

} // namespace
