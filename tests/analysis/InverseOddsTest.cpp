/*
 * Checks the inverse calculations against the forward one. A game rate found for a wanted match
 * rate goes back through the match odds and must return that match rate, and the most even
 * handicap must equal the result of a plain search over the head starts. Both checks rest on the
 * forward formula, which the match odds tests compare with independent values. LongNear is used
 * where rounding is allowed, EXPECT_EQ where the results must be identical.
 */
#include "analysis/InverseOdds.h"

#include "support/LongNear.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(InverseOddsTest, GameRateForAMatchRateGivesThatMatchRateBack) {
    struct Case {
        MatchRule rule;
        long double target;
    };
    for (const Case& c : {Case{{3, 3}, 0.99144L}, Case{{10, 10}, 0.9L}, Case{{10, 7}, 0.5L},
                          Case{{1, 1}, 0.42L}, Case{{500, 500}, 0.99L}, Case{{1, 4}, 0.01L}}) {
        const long double p = GameWinForMatchWin(c.rule, c.target);
        EXPECT_TRUE(LongNear(ComputeMatchOdds(c.rule, {p, 1 - p}).win, c.target, 1e-15L))
            << c.rule.winsNeeded << "/" << c.rule.lossesAllowed;
    }
    // The answer is known by hand: first to 3 at 0.9 wins 0.9^3 * (1 + 3 * 0.1 + 6 * 0.01) = 0.729
    // * 1.36 = 0.99144.
    EXPECT_TRUE(LongNear(GameWinForMatchWin({3, 3}, 0.99144L), 0.9L, 1e-15L));
    EXPECT_TRUE(LongNear(GameWinForMatchWin({20, 20}, 0.5L), 0.5L, 1e-16L));
    EXPECT_EQ(GameWinForMatchWin({5, 5}, 0), 0);
    EXPECT_EQ(GameWinForMatchWin({5, 5}, 1), 1);
}

// The closest to even by trying every head start.
EvenHandicap MostEvenByTrying(int firstTo, const GameOdds& game) {
    // No handicap is the starting best, and a tie can't replace it, since a head start is at least
    // 1. At p = 0 or 1 each gap is 0.5, so {0, 0} stays.
    EvenHandicap best{0, 0, ComputeMatchOdds(MatchRuleFor(firstTo, 0, 0), game).win};
    for (int mode : {1, 2}) {
        // Stops at firstTo - 1, so the favoured side still needs a game; first to 1 has no head
        // starts to try.
        for (int amount = 1; amount < firstTo; ++amount) {
            const long double win = ComputeMatchOdds(MatchRuleFor(firstTo, mode, amount), game).win;
            const long double gap = std::fabs(win - 0.5L);
            const long double bestGap = std::fabs(best.matchWin - 0.5L);
            if (gap < bestGap || (gap == bestGap && amount < best.amount)) {
                best = {mode, amount, win};
            }
        }
    }
    return best;
}

TEST(InverseOddsTest, MostEvenHandicapIsTheClosestOfAllHeadStarts) {
    for (int firstTo : {1, 2, 4, 10, 30}) {
        for (long double p : {0.0L, 0.1L, 0.33L, 0.5L, 0.575L, 0.9L, 1.0L}) {
            const GameOdds game{p, 1 - p};
            const EvenHandicap found = MostEvenHandicap(firstTo, game);
            const EvenHandicap tried = MostEvenByTrying(firstTo, game);
            EXPECT_EQ(found.mode, tried.mode) << firstTo << " at " << (double)p;
            EXPECT_EQ(found.amount, tried.amount) << firstTo << " at " << (double)p;
            EXPECT_EQ(found.matchWin, tried.matchWin);
        }
    }
}

TEST(InverseOddsTest, EvenGamesNeedNoHandicap) {
    const EvenHandicap even = MostEvenHandicap(10, {0.5L, 0.5L});
    EXPECT_EQ(even.mode, 0);
    EXPECT_TRUE(LongNear(even.matchWin, 0.5L, 1e-17L));
}

// Head starts run from -(N-1) to N-1, which passes an int above N = 2^30. The largest term of
// such a match comes through logarithms near 4·10^10, so about nine digits of it are exact:
// more than the six decimals of a percentage shown.
TEST(InverseOddsTest, HugeFirstTosCountTheirHeadStartsIn64Bits) {
    for (int firstTo : {999999999, 2000000000}) {
        const EvenHandicap even = MostEvenHandicap(firstTo, {0.5L, 0.5L});
        EXPECT_EQ(even.mode, 0) << firstTo;
        EXPECT_EQ(even.amount, 0) << firstTo;
        EXPECT_TRUE(LongNear(even.matchWin, 0.5L, 1e-8L)) << firstTo;
    }
    const MatchRule rule = MatchRuleFor(999999999, 0, 0);
    const long double rate = GameWinForMatchWin(rule, 0.9L);
    EXPECT_TRUE(LongNear(MatchWinOdds(rule, {rate, 1 - rate}), 0.9L, 1e-8L));
}

} // namespace
