/*
 * Checks the match formulas from several independent sides: values worked out by hand, a
 * game-by-game walk through the match states, and the normal distribution for lengths where such a
 * walk is out of reach. The walk covers matches up to 1000 games a side and is the strictest
 * check, as it also supplies the expected number of games, the sweeps and each final score. The
 * very long matches then test that the results stay finite and close to their limits. The last
 * test covers how a handicap turns into the two game counts that the formulas take.
 */
#include "analysis/MatchOdds.h"

#include "support/LongNear.h"
#include "support/MatchByStates.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// PlayByStates stores a final only when its probability is above 0, so a score that is not in the
// map counts as 0 here.
long double FinalOf(const StateOutcome& states, int64_t wins, int64_t losses) {
    auto it = states.finals.find({wins, losses});
    return it == states.finals.end() ? 0 : it->second;
}

GameOdds Odds(long double p) {
    return {p, 1 - p};
}

// A match is won at winsNeeded wins and lost at lossesAllowed losses. A tolerance of 0 asks for
// the exact value, as for a certain result or a single even game.
struct KnownCase {
    int64_t winsNeeded;
    int64_t lossesAllowed;
    long double p;
    long double win;
    long double tolerance;
};

// Values worked out by hand from the sums of the negative binomial terms.
const KnownCase kKnownCases[] = {
    {3, 3, 0.9L, 0.99144L, 1e-15L},    // first to 3
    {4, 4, 0.9L, 0.997272L, 1e-15L},   // first to 4
    {4, 3, 0.9L, 0.98415L, 1e-15L},    // first to 4, one game given
    {8, 6, 0.575L, 0.5002L, 0.00005L}, // 8 wins needed against 6
    {1, 4, 0.5L, 0.9375L, 1e-18L},
    {1, 1, 0.3L, 0.3L, 1e-18L}, // first to 1: one game
    {1, 1, 0.5L, 0.5L, 0},
    {7, 7, 0.5L, 0.5L, 1e-17L},
    {100, 100, 0.5L, 0.5L, 1e-15L},
    {1000, 1000, 0.5L, 0.5L, 1e-14L},
    {10, 10, 0, 0, 0},
    {10, 10, 1, 1, 0},
    {10, 3, 1, 1, 0},
    {1, 1000, 0, 0, 0},
};

TEST(MatchOddsTest, WinProbabilitiesOfKnownMatches) {
    for (const KnownCase& c : kKnownCases) {
        const MatchOdds odds = ComputeMatchOdds({c.winsNeeded, c.lossesAllowed}, Odds(c.p));
        EXPECT_TRUE(LongNear(odds.win, c.win, c.tolerance))
            << c.winsNeeded << " against " << c.lossesAllowed << " at " << (double)c.p;
        // The table holds no losing rates, so the sum is what checks that side.
        EXPECT_TRUE(LongNear(odds.win + odds.lose, 1, 1e-15L));
    }
}

TEST(MatchOddsTest, AgreesWithPlayingEveryStateForward) {
    struct Case {
        int64_t a;
        int64_t b;
        long double p;
    };
    for (const Case& c : {Case{3, 3, 0.9L}, Case{10, 7, 0.33001709L}, Case{1, 9, 0.2L},
                          Case{60, 60, 0.5L}, Case{300, 250, 0.47L}, Case{1000, 1000, 0.0001L},
                          Case{1000, 1000, 0.9999L}, Case{1000, 999, 0.501L}}) {
        const StateOutcome states = PlayByStates(c.a, c.b, c.p);
        const MatchOdds odds = ComputeMatchOdds({c.a, c.b}, Odds(c.p));
        const std::string name = std::to_string(c.a) + "/" + std::to_string(c.b);
        EXPECT_TRUE(LongNear(odds.win, states.win, 1e-14L)) << name;
        EXPECT_TRUE(LongNear(MatchWinOdds({c.a, c.b}, Odds(c.p)), states.win, 1e-14L)) << name;
        EXPECT_TRUE(LongNear(odds.lose, states.lose, 1e-14L)) << name;
        // Expected games pass a thousand in the long cases, so the error is judged by the ratio
        // and not by the difference.
        EXPECT_TRUE(LongNear(odds.expectedGames / states.expectedGames, 1, 1e-14L)) << name;
        EXPECT_TRUE(LongNear(odds.sweepWin, FinalOf(states, c.a, 0), 1e-18L)) << name;
        EXPECT_TRUE(LongNear(odds.sweepLoss, FinalOf(states, 0, c.b), 1e-18L)) << name;
        long double shown = 0;
        for (const FinalScore& score : FinalScores({c.a, c.b}, Odds(c.p))) {
            EXPECT_TRUE(
                LongNear(score.probability, FinalOf(states, score.wins, score.losses), 1e-15L))
                << name << " " << score.wins << "-" << score.losses;
            // Comparing score by score would not notice one that the list lacks; a sum of 1 does.
            shown += score.probability;
        }
        EXPECT_TRUE(LongNear(shown, 1, 1e-14L)) << name;
    }
}

TEST(MatchOddsTest, FinalScoresRunFromTheBestToTheWorst) {
    const std::vector<FinalScore> scores = FinalScores({3, 2}, Odds(0.6L));
    // 3 wins needed against 2 losses gives 3 + 2 = 5 finals: two won with 0 or 1 losses, and three
    // lost with 2, 1 or 0 wins.
    ASSERT_EQ(scores.size(), 5u);
    const int64_t expected[5][2] = {{3, 0}, {3, 1}, {2, 2}, {1, 2}, {0, 2}};
    for (size_t i = 0; i < scores.size(); ++i) {
        EXPECT_EQ(scores[i].wins, expected[i][0]);
        EXPECT_EQ(scores[i].losses, expected[i][1]);
    }
    // In a 3-1 win the last game is won, so the loss is one of the first three games: 3 * 0.216 *
    // 0.4 = 0.2592.
    EXPECT_TRUE(LongNear(scores[1].probability, 3 * 0.6L * 0.6L * 0.6L * 0.4L, 1e-18L));
}

TEST(MatchOddsTest, VeryLongMatchesStayFiniteAndFast) {
    struct Case {
        int64_t n;
        long double p;
        long double win;
    };
    // A hundred million games a side: the spread of the scores, not the length, sets the work.
    for (const Case& c :
         {Case{100000000, 0.5L, 0.5L}, Case{100000000, 0.501L, 1}, Case{100000000, 4 / 32768.0L, 0},
          Case{1000000, 1e-300L, 0}, Case{1000000, 1 - 1e-18L, 1}}) {
        const MatchOdds odds = ComputeMatchOdds({c.n, c.n}, Odds(c.p));
        EXPECT_TRUE(LongNear(odds.win, c.win, 1e-9L)) << (double)c.p;
        EXPECT_TRUE(LongNear(odds.win + odds.lose, 1, 1e-9L));
        EXPECT_TRUE(std::isfinite(odds.expectedGames));
        // A first to n cannot end before n games, so rounding must not take the mean below n, even
        // when one side is almost certain to win.
        EXPECT_GE(odds.expectedGames, c.n);
    }
}

// First to N is won when at least N of 2N - 1 games are: near p = 1/2 and for a large N that is
// the normal distribution's share, to within about 1/N.
TEST(MatchOddsTest, ABillionGameMatchAgreesWithTheNormalLimit) {
    const int64_t n = 999999999;
    for (long double p : {0.5L, 0.49999L, 0.500003L, 0.50005L, 0.4999L}) {
        const long double games = 2 * static_cast<long double>(n) - 1;
        // The wins among the 2N - 1 games have mean games * p and variance games * p * (1 - p).
        // The limit for winning is N - 1/2, halfway between N - 1 and N, which is games / 2; the
        // distance from it to the mean is games * (p - 1/2).
        const long double z = games * (p - 0.5L) / std::sqrt(games * p * (1 - p));
        const long double normal = 0.5L * std::erfc(-z / std::sqrt(2.0L));
        EXPECT_TRUE(LongNear(ComputeMatchOdds({n, n}, Odds(p)).win, normal, 1e-7L)) << (double)p;
        EXPECT_TRUE(LongNear(MatchWinOdds({n, n}, Odds(p)), normal, 1e-7L)) << (double)p;
    }
}

// The likeliest scores of a billion-game match are those of the full list, and every other
// score that would show is counted.
TEST(MatchOddsTest, LikeliestFinalScoresAreTheLargestOfTheFullList) {
    const MatchRule rule{999999999, 999999999};
    const GameOdds game = Odds(0.33001709L);
    const long double minimum = 5e-9L;
    std::vector<FinalScore> all;
    for (const FinalScore& score : FinalScores(rule, game)) {
        if (score.probability >= minimum) {
            all.push_back(score);
        }
    }
    const ShownFinalScores shown = LikeliestFinalScores(rule, game, minimum, 2000);
    ASSERT_EQ(shown.scores.size(), 2000u);
    // Scores below the minimum do not count as left out: the number is that of the scores at or
    // above it, less the 2000 kept.
    EXPECT_EQ(shown.leftOut, static_cast<int64_t>(all.size()) - 2000);
    std::vector<long double> sorted;
    for (const FinalScore& score : all) {
        sorted.push_back(score.probability);
    }
    // Sorting through reverse iterators puts the largest first, so sorted[1999] is the 2000th
    // largest.
    std::sort(sorted.rbegin(), sorted.rend());
    long double smallestKept = 1;
    for (size_t i = 0; i < shown.scores.size(); ++i) {
        smallestKept = std::min(smallestKept, shown.scores[i].probability);
        if (i > 0) {
            // The key falls strictly from best to worst. Wins N-0 to N-(N-1) give 2N down to N +
            // 1, and losses with N-1 to 0 wins give N - 2 down to -N. This also proves that no
            // score is listed twice, which the check of the smallest one needs.
            EXPECT_GT(shown.scores[i - 1].wins * 2 - shown.scores[i - 1].losses,
                      shown.scores[i].wins * 2 - shown.scores[i].losses);
        }
    }
    EXPECT_EQ(smallestKept, sorted[1999]);
}

TEST(MatchOddsTest, HandicapShortensTheCreditedSidesRoad) {
    struct Case {
        int firstTo, mode, amount;
        int64_t winsNeeded, lossesAllowed;
    };
    for (const Case& c : {Case{10, 0, 3, 10, 10}, Case{10, 1, 3, 10, 7}, Case{10, 2, 3, 7, 10},
                          Case{10, 2, 15, 1, 10}, Case{10, 1, -4, 10, 10}, Case{0, 0, 0, 1, 1}}) {
        // Mode 1 shortens the losses allowed (10 - 3 = 7), mode 2 the wins needed. A head start of
        // 15 in a first to 10 still leaves 1 win to get, a negative one counts as none, and a
        // first to 0 is played as a first to 1.
        const MatchRule rule = MatchRuleFor(c.firstTo, c.mode, c.amount);
        EXPECT_EQ(rule.winsNeeded, c.winsNeeded) << c.mode << " " << c.amount;
        EXPECT_EQ(rule.lossesAllowed, c.lossesAllowed) << c.mode << " " << c.amount;
    }
}

} // namespace
