/*
 * Fills ChallengerResults with hand-made worlds, builds the report and compares its text, whole or
 * in part, with the expected Japanese lines. The worlds do not come from the engine, so each test
 * must keep its counters, the challenges per week given to AddWorld and the report inputs in step
 * with each other. Between them the tests cover the header, the weekly lines, the giving-up line,
 * the block of winning challenges and the closing totals.
 */
#include "simulation/ChallengeReport.h"

#include "foundation/CCharW.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A win ends its world, so every challenge but the last counts as lost. The caller has to pass a
// challengesMade that fits the week and the number in it.
WorldRecord WonWorld(int32_t week, int32_t numberInWeek, int64_t challengesMade, int64_t gamesWon,
                     int64_t gamesLost) {
    WorldRecord world;
    world.won = 1;
    world.weekOfWin = week;
    world.numberInWeek = numberInWeek;
    world.challengesMade = challengesMade;
    world.challengesLost = challengesMade - 1;
    world.gamesWon = gamesWon;
    world.gamesLost = gamesLost;
    return world;
}

// All challenges are lost, and won and the winning week stay as a new WorldRecord has them.
WorldRecord GaveUpWorld(int64_t challenges, int64_t gamesWon, int64_t gamesLost) {
    WorldRecord world;
    world.challengesMade = challenges;
    world.challengesLost = challenges;
    world.gamesWon = gamesWon;
    world.gamesLost = gamesLost;
    return world;
}

std::u16string Report(const ChallengerResults& results, const ChallengeReportInputs& inputs) {
    CCharW text;
    BuildChallengeReport(results, inputs, text);
    return text.GetText();
}

TEST(ChallengeReportTest, SingleWorldWinningItsFirstChallenge) {
    ChallengerResults results;
    results.AddWorld(WonWorld(1, 1, 1, 10, 0), 1);
    // In order: rate in percent, games needed to win a challenge, challenges a week, weeks, worlds
    // requested and the challenger's name. The rate differs from the engine's, where certainty is
    // 10000 and not 100.
    const ChallengeReportInputs inputs{100, 10, 1, 1, 1, u"ケルナ"};

    EXPECT_EQ(Report(results, inputs),
              u"1個の平行世界で、ケルナがルペリさんに挑戦しました（週1回／1週／10"
              u"0％／10先）\r\n"
              u"｜\r\n"
              u"｜1週間で、100％のルペリさんがアイドルデビューしています\r\n"
              u"｜\r\n"
              u"├すべての平行世界で、ルペリさんがアイドルデビューしました\r\n"
              u"├ルペリさんのアイドルデビュー率：100.000000％\r\n"
              u"｜\r\n"
              u"├最短の勝利：1回目の挑戦（1週目）でルペリさんに勝利\r\n"
              u"├最長の勝利：1回目の挑戦（1週目）でルペリさんに勝利\r\n"
              u"├勝利時平均：1回目の挑戦（1週目）でルペリさんに勝利\r\n"
              u"｜\r\n"
              u"├全平行世界総本数：10本／10勝0敗／勝率100.000000％\r\n"
              u"└全平行世界試合数：1試合／1勝0敗／勝率100.000000％");
}

TEST(ChallengeReportTest, NoWorldWinsGivesTheGivingUpLineAndNoWinBlock) {
    ChallengerResults results;
    for (int i = 0; i < 3; ++i) {
        // 2 challenges a week for 5 weeks are 10, each lost 0 to 2, so one world loses 20 games;
        // three worlds give the 60 games and 30 matches of the totals.
        results.AddWorld(GaveUpWorld(10, 0, 20), 2);
    }
    const ChallengeReportInputs inputs{0, 2, 2, 5, 3, u"ザフィ"};

    // Comparing the whole text also proves what is absent: no weekly line and no shortest, longest
    // or average win.
    EXPECT_EQ(Report(results, inputs),
              u"3個の平行世界で、ザフィがルペリさんに挑戦しました（週2回／5週／0"
              u"％／2先）\r\n"
              u"｜\r\n"
              u"├0個の平行世界で、ルペリさんがアイドルデビューしました\r\n"
              u"｜（3個の平行世界のザフィは、10回の挑戦であきらめました）\r\n"
              u"├ルペリさんのアイドルデビュー率：0.000000％\r\n"
              u"｜\r\n"
              u"├全平行世界総本数：60本／0勝60敗／勝率0.000000％\r\n"
              u"└全平行世界試合数：30試合／0勝30敗／勝率0.000000％");
}

TEST(ChallengeReportTest, WeeklyLinesOnlyWhereTheTruncatedPercentageChanges) {
    // 300 worlds: week 1 has 2 wins (0 %), week 2 one more (1 %), week 4 one more
    // (still 1 %), week 9 three more (2 %), week 40 the rest (100 %).
    ChallengerResults results;
    struct Wins {
        int32_t week;
        int count;
    };
    for (const Wins& wins : {Wins{1, 2}, Wins{2, 1}, Wins{4, 1}, Wins{9, 3}, Wins{40, 293}}) {
        for (int i = 0; i < wins.count; ++i) {
            // With one challenge a week, the winning challenge's number equals its week.
            results.AddWorld(WonWorld(wins.week, 1, wins.week, 1, 0), 1);
        }
    }
    const std::u16string text = Report(results, {50, 1, 1, 40, 300, u"ノルエ"});

    // The wins add up to 2, 3, 4, 7 and 300 of 300, or 0.67, 1, 1.33, 2.33 and 100 %. The text
    // runs unbroken from the header to the summary, so an extra line for week 1 or 4 would make
    // the search fail.
    const std::u16string expected = u"（週1回／40週／50％／1先）\r\n"
                                    u"｜\r\n"
                                    u"｜2週間で、1％のルペリさんがアイドルデビューしています\r\n"
                                    u"｜9週間で、2％のルペリさんがアイドルデビューしています\r\n"
                                    u"｜40週間で、100％のルペリさんがアイドルデビューしています\r\n"
                                    u"｜\r\n├すべて";
    EXPECT_NE(text.find(expected), std::u16string::npos);
}

TEST(ChallengeReportTest, WinningChallengeNumbersAndWeeksWithThreeAWeek) {
    // With K = 3 the fifth challenge is the second of week 2, the ninth the third
    // of week 3; their average 7 falls in week 3.
    ChallengerResults results;
    // The position and the count must agree: (2 - 1) * 3 + 2 = 5 here, and (3 - 1) * 3 + 3 = 9 for
    // the next world.
    results.AddWorld(WonWorld(2, 2, 5, 30, 20), 3);
    results.AddWorld(WonWorld(3, 3, 9, 40, 40), 3);
    const std::u16string text = Report(results, {33.25, 10, 3, 52, 2, u"ノルカ"});

    EXPECT_NE(text.find(u"（週3回／52週／33.25％／10先）"), std::u16string::npos);
    EXPECT_NE(text.find(u"├最短の勝利：5回目の挑戦（2週目）でルペリさんに勝利\r\n"
                        u"├最長の勝利：9回目の挑戦（3週目）でルペリさんに勝利\r\n"
                        u"├勝利時平均：7回目の挑戦（3週目）でルペリさんに勝利\r\n"),
              std::u16string::npos);
    // Games: 30 + 40 won and 20 + 40 lost, 70 of 130. Matches: 5 + 9 = 14, of which each world won
    // just its last, 2 of 14.
    EXPECT_NE(text.find(u"├全平行世界総本数：130本／70勝60敗／勝率53.846154％\r\n"
                        u"└全平行世界試合数：14試合／2勝12敗／勝率14.285714％"),
              std::u16string::npos);
}

TEST(ChallengeReportTest, EmptyNameIsLeftOutOfBothSentences) {
    ChallengerResults results;
    results.AddWorld(WonWorld(1, 1, 1, 1, 0), 1);
    results.AddWorld(GaveUpWorld(1, 0, 1), 1);
    const std::u16string text = Report(results, {50, 1, 1, 1, 2, u""});

    // rfind from position 0 can match only at the start, so this checks how the report begins. The
    // particle after the name stays even when the name is empty.
    EXPECT_EQ(text.rfind(u"2個の平行世界で、がルペリさんに挑戦しました", 0), 0u);
    EXPECT_NE(text.find(u"｜（1個の平行世界のは、1回の挑戦であきらめました）"),
              std::u16string::npos);
}

TEST(ChallengeReportTest, GivingUpAfterMoreThanTwoToTheThirtyOneChallenges) {
    ChallengerResults results;
    // 999999999 challenges a week for 999999999 weeks make 999999998000000001, which needs 64
    // bits. First to 1 loses one game in each, so the lost games are the same number.
    results.AddWorld(GaveUpWorld(999999998000000001, 0, 999999998000000001), 999999999);
    const std::u16string text = Report(results, {0, 1, 999999999, 999999999, 1, u"ベスカ"});

    EXPECT_NE(text.find(u"｜（1個の平行世界のベスカは、999999998000000001回の挑戦"
                        u"であきらめました）"),
              std::u16string::npos);
    EXPECT_NE(text.find(u"└全平行世界試合数：999999998000000001試合／0勝999999998"
                        u"000000001敗"),
              std::u16string::npos);
}

TEST(ChallengeReportTest, ProvisionalReportCountsWorldsNotMergedAsGivingUp) {
    // Stopped while waiting: 2 of 10 worlds merged. Rates still divide by the
    // requested 10.
    ChallengerResults results;
    results.AddWorld(WonWorld(1, 1, 1, 3, 0), 7);
    results.AddWorld(GaveUpWorld(14, 0, 42), 7);
    // One win in the 10 requested worlds gives 10 %, where dividing by the 2 merged ones would
    // give 50 %. The 9 worlds said to give up are the merged loser and the 8 that never arrived,
    // and 14 is 7 challenges a week for 2 weeks.
    const std::u16string text = Report(results, {10, 3, 7, 2, 10, u"ヴァイ"});

    EXPECT_NE(text.find(u"｜1週間で、10％のルペリさんがアイドルデビューしています\r\n"),
              std::u16string::npos);
    EXPECT_NE(text.find(u"├1個の平行世界で、ルペリさんがアイドルデビューしました\r\n"
                        u"｜（9個の平行世界のヴァイは、14回の挑戦であきらめました）\r\n"
                        u"├ルペリさんのアイドルデビュー率：10.000000％\r\n"),
              std::u16string::npos);
}

TEST(ChallengeReportTest, NothingMergedGivesZeroRatesInsteadOfDividingByZero) {
    ChallengerResults results;
    const std::u16string text = Report(results, {33, 10, 7, 52, 100000, u"ミュゼ"});

    // Both totals have a zero divisor here, and the rate must still print as a plain zero with its
    // six decimals.
    EXPECT_NE(text.find(u"├全平行世界総本数：0本／0勝0敗／勝率0.000000％\r\n"
                        u"└全平行世界試合数：0試合／0勝0敗／勝率0.000000％"),
              std::u16string::npos);
}

} // namespace
