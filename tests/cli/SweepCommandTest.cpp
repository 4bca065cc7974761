/*
 * Runs the sweep command in-process and checks which points it simulates, in what order and with
 * how many sets. Sweep catches the status and both streams of one run, and CountOf tells how many
 * points were reported by counting a phrase that each point's result carries.
 */
#include "cli/SweepCommand.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Sweep(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSweepCommand(args, out, err);
    return CommandRun{status, out.str(), err.str()};
}

size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search goes on one byte after a hit, so overlapping hits count too: "aa" is found twice
    // in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(SweepCommandTest, RunsThePointsOfTheRangeAndList) {
    // From 10 in steps of 15 the range gives 10 and 25; the next value, 40, lies past the end, and
    // 30 itself is not run.
    const CommandRun run =
        Sweep({"--from", "10", "--to", "30", "--step", "15", "--first-to-list", "3", "--sets", "2",
               "--matches", "5", "--threads", "1", "--seed", "9"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("∩（＞ヮ＜）q＜連続処理がんばるよー！\n", 0), 0u);
    EXPECT_EQ(CountOf(run.out, "1本の勝率は"), 2u);
    const size_t first =
        run.out.find("1本の勝率は10％、1試合は3本先取。1セット5試合を、2セット試行しました");
    const size_t second =
        run.out.find("1本の勝率は25％、1試合は3本先取。1セット5試合を、2セット試行しました");
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_TRUE(run.out.find("∩（＞ヮ＜）q＜連続処理がおわったよー！ （") != std::string::npos);
}

TEST(SweepCommandTest, FixedTotalAppliesToEveryPoint) {
    // Sets * matches * games to win comes to 1,000,000 at both points: 1 * 2000 * 500 and 500 *
    // 2000 * 1.
    const CommandRun run = Sweep({"--from", "50", "--to", "50", "--first-to-list", "500,1",
                                  "--fixed-total", "1", "--matches", "2000", "--threads", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find("1本の勝率は50％、1試合は500本先取。1セット2000試合を、1セット試行しました"),
        std::string::npos);
    EXPECT_NE(
        run.out.find("1本の勝率は50％、1試合は1本先取。1セット2000試合を、500セット試行しました"),
        std::string::npos);
}

TEST(SweepCommandTest, BadCommandLinesNameTheOptionAndEndWithStatusTwo) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } kCases[] = {
        {{"--from", "x"}, "--from"},
        {{"--step", "1.5"}, "--step"},
        {{"--first-to-list"}, "--first-to-list"},
        {{"--per-week", "3"}, "--per-week"},
    };
    for (const auto& c : kCases) {
        const CommandRun run = Sweep(c.args);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: quorvane-cli sweep"), std::string::npos);
    }
}

} // namespace
