/*
 * Runs the challenge command inside the test process and checks its exit status, its two output
 * streams and the result file it writes. Challenge hands the arguments to RunChallengeCommand with
 * fresh string streams, so no run sees another's output. Runs that need a certain result use a win
 * rate of 0 or 100 and few worlds, which keeps them short and leaves nothing to chance.
 */
#include "cli/ChallengeCommand.h"

#include "common/NativePath.h"
#include "common/TempFolderBase.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun Challenge(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunChallengeCommand(args, out, err);
    return CommandRun{status, out.str(), err.str()};
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// One world, one week and one match a week make one match in all, and at a win rate of 100 it is
// won: 1試合／1勝0敗. The name and the 10先 are not given here, so they show the defaults.
TEST(ChallengeCommandTest, RunsTheChallengerJobAndPrintsItsReport) {
    const CommandRun run = Challenge({"--win-rate", "100", "--per-week", "1", "--weeks", "1",
                                      "--worlds", "1", "--threads", "1", "--seed", "5"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Contains(run.out, "∩（＞ヮ＜）q＜はじめるよー！\n"));
    EXPECT_TRUE(Contains(
        run.out,
        "\n\n1個の平行世界で、ケルナがルペリさんに挑戦しました（週1回／1週／100％／10先）\n"
        "｜\n"
        "｜1週間で、100％のルペリさんがアイドルデビューしています\n"));
    EXPECT_TRUE(Contains(run.out, "└全平行世界試合数：1試合／1勝0敗／勝率100.000000％\n"));
}

// The value "abc" would be refused in a normal run, so status 0 proves that help comes first.
TEST(ChallengeCommandTest, HelpShowsThePageDefaults) {
    const CommandRun run = Challenge({"--worlds", "abc", "--help"});
    EXPECT_EQ(run.status, 0) << "--help answers before any value is read";
    for (const char* part : {"--per-week K", "(7)", "(52)", "(100000)", "(ケルナ)"}) {
        EXPECT_TRUE(Contains(run.out, part)) << part;
    }
}

// "01" counts as 1 and is printed as 週1回, not with its zero. Three worlds on two threads cannot be
// shared out evenly.
TEST(ChallengeCommandTest, TheLowestAndHighestValuesRunAsGiven) {
    const CommandRun run =
        Challenge({"--win-rate", "100", "--first-to", "1", "--per-week", "01", "--weeks", "1",
                   "--worlds", "3", "--name", "", "--threads", "2", "--seed", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The empty name is left out of the sentence.
    EXPECT_TRUE(
        Contains(run.out, "3個の平行世界で、がルペリさんに挑戦しました（週1回／1週／100％／1先）"));
}

// One case for each way to go wrong: a word for a number, a letter after a number, a missing
// value, an unknown choice, a negative seed and a stray word. Nothing may reach standard output.
TEST(ChallengeCommandTest, BadCommandLinesNameTheOptionAndEndWithStatusTwo) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } kCases[] = {
        {{"--worlds", "many"}, "--worlds"}, {{"--weeks", "5x"}, "--weeks"},
        {{"--per-week"}, "--per-week"},     {{"--handicap", "give"}, "--handicap"},
        {{"--seed", "-3"}, "--seed"},       {{"extra"}, "extra"},
    };
    for (const auto& c : kCases) {
        const CommandRun run = Challenge(c.args);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_TRUE(Contains(run.err, c.named)) << run.err;
        EXPECT_TRUE(Contains(run.err, "usage: quorvane-cli challenge"));
        EXPECT_EQ(run.out, "");
    }
}

TEST(ChallengeCommandTest, ResultFileGoesToAFolderRelativeToTheCurrentFolder) {
    const std::filesystem::path folder = NativePath(MakeUniqueTempFolder());
    ASSERT_FALSE(folder.empty());
    // The current folder belongs to the whole process, so it is put back right after the command,
    // before any check; other tests would otherwise start in a folder that is removed below.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    const CommandRun run =
        Challenge({"--worlds", "2", "--win-rate", "0", "--weeks", "1", "--per-week", "1",
                   "--threads", "1", "--result-file", "mine", "--output-folder", "out"});
    std::filesystem::current_path(previous);

    EXPECT_EQ(run.status, 0) << run.err;
    std::string bytes;
    {
        // The inner block closes the file before its folder is removed.
        std::ifstream in(folder / "out" / "mine.txt", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // UTF-16LE without a byte-order mark, starting with "2個".
    ASSERT_GE(bytes.size(), 4u);
    // "2" is U+0032 and 個 is U+500B, low byte first: 32 00 0B 50. The length is passed because the
    // literal holds a zero byte, at which the string would otherwise end.
    EXPECT_EQ(bytes.substr(0, 4), std::string("2\0\x0B\x50", 4));
    // The file ends with two CR LF pairs, eight bytes in UTF-16.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string("\r\0\n\0\r\0\n\0", 8));
    std::filesystem::remove_all(folder);
}

} // namespace
