/*
 * Runs the exact command in-process with both output streams captured, and checks its exit status,
 * its Japanese report and its usage message. Tests pass an argument list to Exact and look for
 * fragments in the returned text, so a change of wording breaks them just as a change of numbers
 * does. No seed is needed, because the expected percentages follow from the arguments alone.
 */
#include "cli/ExactCommand.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Exact(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunExactCommand(args, out, err);
    return CommandRun{status, out.str(), err.str()};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ExactCommandTest, PageDefaultsGiveMatchScoresAndChallenger) {
    const CommandRun run = Exact({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The rate is 10814 / 32768 = 0.33001709, slightly above the 33％ asked for.
    EXPECT_EQ(run.out.rfind("理論値：1本の勝率は33％（乱数では10814/32768＝33.001709％）、1試合は"
                            "10本先取。\n｜\n├1試合ごとの勝率：",
                            0),
              0u)
        << run.out;
    // The leading newlines tie each label to the start of its line, and a double newline also
    // requires the blank line between sections.
    for (const char* part :
         {"\n├10タテする確率：", "\n\n理論値：1試合の最終スコアの分布\n｜\n├10勝0敗：",
          "\n└0勝10敗：", "\n\n理論値：ルペリさんへの挑戦（週7回／52週／33％／10先）\n｜\n",
          "\n└1つの平行世界の平均挑戦回数："}) {
        EXPECT_TRUE(Contains(run.out, part)) << part;
    }
}

TEST(ExactCommandTest, MatchOddsAtTheTypedRateForKnownMatches) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    // With p = 0.9, q = 0.1 and first to 4, the chance is p^4 * (1 + 4q + 10q^2 + 20q^3) = 0.6561
    // * 1.52 = 0.997272. Giving one game drops the last term, as the third loss then ends the
    // match: 0.6561 * 1.5 = 0.98415.
    const Case cases[] = {
        {{"--win-rate", "90", "--first-to", "3"}, "どおりなら99.144000％）"},
        {{"--win-rate", "90", "--first-to", "4"}, "どおりなら99.727200％）"},
        {{"--win-rate", "90", "--first-to", "4", "--handicap", "give", "--handicap-games", "1"},
         "どおりなら98.415000％）"},
        {{"--win-rate", "57.5", "--first-to", "8", "--handicap", "give", "--handicap-games", "2"},
         "どおりなら50.022744％）"},
        {{"--win-rate", "50", "--first-to", "4", "--handicap", "receive", "--handicap-games", "3"},
         "├1試合ごとの勝率：93.750000％（1本の勝率50％どおりなら93.750000％）"},
        {{"--win-rate", "50", "--first-to", "7"}, "├1試合ごとの勝率：50.000000％"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Exact(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(Contains(run.out, c.line)) << c.line << "\n" << run.out;
    }
}

TEST(ExactCommandTest, HandicapNamesTheGamesEachSideNeeds) {
    // Giving 3 games of 10 leaves the win target at 10 and lowers the losses that end the match to
    // 10 - 3 = 7.
    const CommandRun given =
        Exact({"--first-to", "10", "--handicap", "give", "--handicap-games", "3"});
    EXPECT_TRUE(Contains(given.out, "。1試合は、10本取れば勝ち、7本取られたら負け\n"));
    EXPECT_TRUE(Contains(given.out, "\n├10タテする確率："));
    EXPECT_TRUE(Contains(given.out, "\n├7タテされる確率："));
    // Without --handicap the game count has no effect and the plain wording returns.
    const CommandRun ignored = Exact({"--first-to", "10", "--handicap-games", "3"});
    EXPECT_TRUE(Contains(ignored.out, "、1試合は10本先取。\n"));
}

TEST(ExactCommandTest, ChallengesThatCanNeverOrAlwaysBeWon) {
    const CommandRun never = Exact({"--win-rate", "0", "--per-week", "3", "--weeks", "5"});
    EXPECT_TRUE(Contains(never.out, "├5週でルペリさんがアイドルデビューする確率：0.000000％\n"));
    EXPECT_TRUE(Contains(never.out, "├50％の平行世界でアイドルデビューするまで：とどきません\n"));
    EXPECT_FALSE(Contains(never.out, "勝利時平均"));
    // Nobody stops early at rate 0, so a world makes all 3 * 5 = 15 challenges.
    EXPECT_TRUE(Contains(never.out, "└1つの平行世界の平均挑戦回数：15.000000回"));

    const CommandRun always = Exact({"--win-rate", "100"});
    EXPECT_TRUE(Contains(always.out, "├99％の平行世界でアイドルデビューするまで：1週\n"));
    EXPECT_TRUE(Contains(always.out, "├勝利時平均：1.000000回目の挑戦\n"));
}

TEST(ExactCommandTest, WeeksBeyondTheLastAreSaidToBeOutOfReach) {
    // One challenge a week at about 3％ leaves every listed share of worlds unreached after three
    // weeks.
    const CommandRun run =
        Exact({"--win-rate", "30", "--first-to", "10", "--per-week", "1", "--weeks", "3"});
    EXPECT_TRUE(Contains(run.out, "週（3週ではとどきません）\n")) << run.out;
}

TEST(ExactCommandTest, TheHighestRateAndShortestMatchRunAsGiven) {
    const CommandRun run = Exact({"--win-rate", "100.0", "--first-to", "0001", "--weeks", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Contains(run.out, "理論値：1本の勝率は100％（乱数では32768/32768＝100.000000％）、"
                                  "1試合は1本先取。\n"));
}

TEST(ExactCommandTest, BadCommandLinesNameTheProblemAndShowTheUsage) {
    const std::vector<std::string> cases[] = {
        {"--matches", "5"}, {"--handicap", "half"}, {"--first-to", "ten"}, {"extra"}, {"--weeks"},
    };
    for (const auto& args : cases) {
        const CommandRun run = Exact(args);
        EXPECT_EQ(run.status, 2) << args.front();
        EXPECT_TRUE(Contains(run.err, "usage: quorvane-cli exact")) << args.front();
        EXPECT_EQ(run.out, "") << args.front();
    }
    // --help wins even over the unreadable value before it, and its text goes to standard output.
    const CommandRun help = Exact({"--weeks", "x", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Contains(help.out, "--per-week K"));
}

} // namespace
