/*
 * Runs the simulate command inside the test process and checks its option errors, help page,
 * report and output files. A helper passes the arguments with two string streams and returns the
 * status and both texts, and another cuts the report out of the output so that tests can compare
 * it without the log. Apart from the seeded test the runs use no --seed, so those tests check
 * counts and wording that do not depend on chance.
 */
#include "cli/SimulateCommand.h"

#include "common/NativePath.h"
#include "common/TempFolderBase.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

// The unnamed namespace keeps this type local to the file, so it cannot clash at link time with
// another CommandRun in the test program.
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Simulate(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    int status = RunSimulateCommand(args, out, err);
    return CommandRun{status, out.str(), err.str()};
}

// The report: the output after the finish line's empty line.
std::string ReportOf(const std::string& out) {
    // If the finish line is missing, finish is npos, the second search also finds nothing, and the
    // result is empty. Otherwise the report starts two characters after the blank position, past
    // both line ends.
    size_t finish = out.find("おわったよー！");
    size_t blank = out.find("\n\n", finish);
    return blank == std::string::npos ? "" : out.substr(blank + 2);
}

TEST(SimulateCommandTest, BadCommandLinesNameTheOptionAndEndWithStatusTwo) {
    // The cases cover an unknown option, text that is no number or only starts as one, a missing
    // value and a stray word. 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit
    // seed can hold.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } kCases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--sets", "abc"}, "--sets"},
        {{"--sets", "12abc"}, "--sets"},
        {{"--win-rate", "nan"}, "--win-rate"},
        {{"--handicap", "some"}, "--handicap"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--first-to"}, "--first-to"},
        {{"stray"}, "stray"},
    };
    for (const auto& c : kCases) {
        CommandRun run = Simulate(c.args);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: quorvane-cli simulate"), std::string::npos);
        // The empty output shows that the command line is refused before the log starts.
        EXPECT_EQ(run.out, "");
    }
}

TEST(SimulateCommandTest, HelpShowsThePageDefaults) {
    CommandRun run = Simulate({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* line : {"--win-rate P ", "(33)", "(10)", "(200)", "(1000)", "(none)"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
}

TEST(SimulateCommandTest, FixedSeedOnOneThreadGivesTheSameReport) {
    std::vector<std::string> args = {"--seed", "77", "--threads", "1", "--sets", "300"};
    CommandRun first = Simulate(args);
    CommandRun second = Simulate(args);
    EXPECT_EQ(first.status, 0);
    // An empty report is what a run without a finish line gives, and two empty reports would pass
    // as equal below.
    EXPECT_NE(ReportOf(first.out), "");
    EXPECT_EQ(ReportOf(first.out), ReportOf(second.out));
    EXPECT_EQ(first.out.rfind("∩（＞ヮ＜）q＜はじめるよー！\n", 0), 0u) << first.out;
}

TEST(SimulateCommandTest, SeveralThreadsKeepTheTotalsConsistent) {
    // 1001 sets do not divide evenly among 3 threads (3 x 333 = 999), so the two left over must be
    // played too for the total to be 1001 x 7 = 7007 matches.
    CommandRun run = Simulate({"--threads", "3", "--sets", "1001", "--matches", "7", "--first-to",
                               "5", "--handicap", "give", "--handicap-games", "9"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string report = ReportOf(run.out);
    // A handicap of 9 exceeds the 5 games needed to win, and the report shows the other side still
    // needing one game, not zero or fewer.
    EXPECT_EQ(report.rfind("1本の勝率は33％。1試合は、5本取れば勝ち、1本取られたら負け\n", 0), 0u)
        << report;
    std::smatch games;
    // Captures the games played, won and lost. The counts themselves are random, but wins and
    // losses must add up to the games.
    ASSERT_TRUE(std::regex_search(report, games, std::regex("｜(\\d+)本／(\\d+)勝(\\d+)敗")));
    EXPECT_EQ(std::stoll(games[1]), std::stoll(games[2]) + std::stoll(games[3]));
    EXPECT_NE(report.find("｜7007試合／"), std::string::npos) << report;
}

TEST(SimulateCommandTest, NumbersAreReadByTheirValue) {
    // Leading zeros, a plus sign and trailing decimals are all accepted, and the report shows the
    // plain values 1, 3 and 100.
    CommandRun run = Simulate({"--sets", "0000000001", "--matches", "+3", "--win-rate", "100.00"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::string report = ReportOf(run.out);
    EXPECT_NE(report.find("1本の勝率は100％"), std::string::npos) << report;
    EXPECT_NE(report.find("1セット3試合を、1セット試行しました"), std::string::npos) << report;
}

TEST(SimulateCommandTest, FixedTotalDecidesTheSetCount) {
    // --fixed-total overrides --sets: the report shows 500 sets, not the 7 asked for.
    CommandRun run =
        Simulate({"--fixed-total", "1", "--first-to", "10", "--matches", "200", "--sets", "7"});
    EXPECT_NE(ReportOf(run.out).find("1セット200試合を、500セット試行しました"), std::string::npos)
        << run.out;
}

TEST(SimulateCommandTest, RelativeOutputFolderIsTakenFromTheCurrentFolder) {
    const std::string folder = MakeUniqueTempFolder();
    ASSERT_FALSE(folder.empty());
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(NativePath(folder));
    CommandRun run = Simulate(
        {"--sets", "2", "--output-folder", "out", "--result-file", "r", "--detail-file", ""});
    // Set back before the checks and before the temporary folder is removed, so the process is not
    // left inside a deleted folder.
    std::filesystem::current_path(previous);
    EXPECT_EQ(run.status, 0) << run.err;
    // The folder out did not exist before, so the run has to create it, and the name r gains the
    // ending .txt.
    EXPECT_TRUE(std::filesystem::exists(NativePath(folder + "/out/r.txt")));
    EXPECT_TRUE(std::filesystem::exists(NativePath(folder + "/out/シミュレーション結果.txt")));
    std::filesystem::remove_all(NativePath(folder));
}

} // namespace
