// The simulation against the exact values: a fixed seed and enough sets or worlds, and every
// simulated rate must lie within the 99.9 % Wilson interval around its exact value.
#include "analysis/ChallengerOdds.h"
#include "analysis/GameOdds.h"
#include "analysis/MatchOdds.h"
#include "analysis/WilsonInterval.h"
#include "simulation/ChallengeEngine.h"
#include "simulation/RandomSource.h"
#include "simulation/SetEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The generator state whose next step gives output.
uint32_t StateBeforeOutput(int output) {
    // An odd multiplier is its own inverse modulo 8, so the first guess has 3 correct low bits.
    // Each pass doubles them: 6, 12, 24, then 48, which already covers the 32 needed.
    uint32_t inverse = kRandomMultiplier; // Newton's iteration for the inverse modulo 2^32
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - kRandomMultiplier * inverse;
    }
    // The step is next = state * multiplier + increment modulo 2^32, solved here for state. The
    // wanted output sits from bit 16 up with the low bits zero, so output 1 asks for next = 65536.
    return ((static_cast<uint32_t>(output) << 16) - kRandomIncrement) * inverse;
}

TEST(ExactAgreementTest, GeneratorOddsCountTheOutputsThatWinTheTrial) {
    std::vector<int> outputsPerDraw(10001, 0);
    // Each of the 32768 outputs is produced once, so the counts are exact and not sampled.
    for (int output = 0; output < 32768; ++output) {
        SetThreadRandomState(StateBeforeOutput(output));
        ++outputsPerDraw[DrawHundredths()];
    }
    int atOrBelow = 0;
    // A rate wins with every draw at or below it, so the running sum over draws 0 to rate must
    // equal the count that the odds use.
    for (int rate = 0; rate <= 10000; ++rate) {
        atOrBelow += outputsPerDraw[rate];
        ASSERT_EQ(GeneratorWinningOutputs(rate), atOrBelow) << "rate " << rate;
    }
    // WinsGame is then played from the same states, which ties the real trial to the count. Rates
    // are in hundredths of a percent: 3300 is 33 %.
    for (int rate : {0, 1, 3300, 5000, 9999, 10000}) {
        int wins = 0;
        for (int output = 0; output < 32768; ++output) {
            SetThreadRandomState(StateBeforeOutput(output));
            wins += WinsGame(rate) ? 1 : 0;
        }
        EXPECT_EQ(wins, GeneratorWinningOutputs(rate)) << "rate " << rate;
    }
}

struct SetCase {
    double percent;
    int firstTo;
    int handicapMode;
    int handicapAmount;
};

TEST(ExactAgreementTest, SetSimulationConvergesToTheExactMatchOdds) {
    constexpr int kSets = 100;
    constexpr int kMatchesPerSet = 2000;
    for (const SetCase& c :
         {SetCase{33, 10, 0, 0}, SetCase{50, 3, 0, 0}, SetCase{90, 3, 0, 0}, SetCase{57.5, 8, 1, 2},
          SetCase{40, 5, 2, 2}, SetCase{1, 1, 0, 0}, SetCase{20.27, 30, 2, 9}}) {
        SetSimParams params;
        params.rate = PercentToHundredths(c.percent);
        params.firstTo = c.firstTo;
        params.matchesPerSet = kMatchesPerSet;
        params.sets = kSets;
        ApplyHandicap(params, c.handicapMode, c.handicapAmount);
        SetThreadRandomState(20261215);
        int64_t totals[SetValueCount] = {};
        for (int set = 0; set < kSets; ++set) {
            SetValues values;
            ASSERT_EQ(SimulateSet(params, set, values, nullptr), 1);
            for (int i = 0; i < SetValueCount; ++i) {
                totals[i] += values.values[i];
            }
        }
        const GameOdds game = GeneratorGameOdds(params.rate);
        const MatchOdds exact =
            ComputeMatchOdds(MatchRuleFor(c.firstTo, c.handicapMode, c.handicapAmount), game);
        const uint64_t matches = kSets * kMatchesPerSet;
        // A match has no fixed number of games, so the game rate takes the games actually played
        // as its trials, while the other three rates use 100 x 2000 = 200000 matches.
        const uint64_t games = totals[ValueGamesWon] + totals[ValueGamesLost];
        struct Rate {
            const char* name;
            int64_t count;
            uint64_t trials;
            long double exact;
        };
        for (const Rate& r : {Rate{"match", totals[ValueMatchesWon], matches, exact.win},
                              Rate{"sweep won", totals[ValueSweepsWon], matches, exact.sweepWin},
                              Rate{"sweep lost", totals[ValueSweepsLost], matches, exact.sweepLoss},
                              Rate{"game", totals[ValueGamesWon], games, game.win}}) {
            // Seven cases with four rates make 28 checks at 99.9 % each. The fixed seed makes the
            // outcome repeatable; a new seed could miss an interval by chance in up to about 3 of
            // 100 runs.
            const AccuracyCheck check = CheckAccuracy(r.count, r.trials, r.exact, kZ999);
            EXPECT_TRUE(check.inside) << r.name << " at " << c.percent << "% first to " << c.firstTo
                                      << " mode " << c.handicapMode << ": " << r.count << "/"
                                      << r.trials << " against " << static_cast<double>(r.exact);
        }
        // Games per match is a mean and not a share, so the Wilson interval does not apply; 1 % of
        // the exact value is allowed instead.
        EXPECT_NEAR(static_cast<double>(games) / matches, static_cast<double>(exact.expectedGames),
                    0.01 * static_cast<double>(exact.expectedGames));
    }
}

TEST(ExactAgreementTest, SimulationFollowsTheGeneratorOddsNotTheTypedRate) {
    // At 0.01 % four generator outputs of 32768 win: 22 % more often than the typed rate.
    SetSimParams params;
    params.rate = PercentToHundredths(0.01);
    // First to 1 makes every match one game, so the games played are simply sets times matches.
    params.firstTo = 1;
    params.matchesPerSet = 100000;
    SetThreadRandomState(4242);
    uint64_t won = 0;
    constexpr int kSets = 200;
    for (int set = 0; set < kSets; ++set) {
        SetValues values;
        ASSERT_EQ(SimulateSet(params, set, values, nullptr), 1);
        won += values.values[ValueGamesWon];
    }
    const uint64_t games = uint64_t{kSets} * params.matchesPerSet;
    EXPECT_TRUE(CheckAccuracy(won, games, GeneratorGameOdds(params.rate).win, kZ999).inside)
        << won << "/" << games;
    // 20,000,000 games give about 2441 wins at 4 / 32768 but 2000 at 0.01 %. The gap is roughly
    // nine standard deviations, so the typed rate must fall outside the interval.
    EXPECT_FALSE(CheckAccuracy(won, games, NominalGameOdds(0.01L).win, kZ999).inside)
        << won << "/" << games;
}

struct ChallengeCase {
    double percent;
    int firstTo;
    int perWeek;
    int weeks;
};

TEST(ExactAgreementTest, ChallengerWeeklySharesConvergeToTheExactCurve) {
    constexpr int kWorlds = 20000;
    for (const ChallengeCase& c : {ChallengeCase{33, 10, 7, 10}, ChallengeCase{20, 3, 1, 30},
                                   ChallengeCase{50, 5, 2, 8}, ChallengeCase{10, 1, 3, 12}}) {
        ChallengeParams params;
        params.rate = PercentToHundredths(c.percent);
        params.firstTo = c.firstTo;
        params.challengesPerWeek = c.perWeek;
        params.weeks = c.weeks;
        params.worlds = kWorlds;
        SetThreadRandomState(777);
        // Weeks count from 1, so slot 0 stays empty.
        std::vector<uint64_t> wonInWeek(c.weeks + 1, 0);
        for (int world = 0; world < kWorlds; ++world) {
            WorldRecord record;
            ASSERT_EQ(SimulateWorld(params, record, world), 1);
            // A world that never won belongs to no week, but it still counts among the kWorlds
            // trials below.
            if (record.won != 0) {
                ++wonInWeek[record.weekOfWin];
            }
        }
        const CChallengerCurve curve(
            ComputeMatchOdds(MatchRuleFor(c.firstTo, 0, 0), GeneratorGameOdds(params.rate)),
            c.perWeek, c.weeks);
        uint64_t wonBy = 0;
        for (int week = 1; week <= c.weeks; ++week) {
            // The curve gives the share won up to and including a week, so the weekly wins are
            // summed before the comparison.
            wonBy += wonInWeek[week];
            const long double exact = curve.ShareWonByWeek(week);
            EXPECT_TRUE(CheckAccuracy(wonBy, kWorlds, exact, kZ999).inside)
                << c.percent << "% first to " << c.firstTo << ", " << c.perWeek << " a week: week "
                << week << " " << wonBy << "/" << kWorlds << " against "
                << static_cast<double>(exact);
        }
    }
}

} // namespace
