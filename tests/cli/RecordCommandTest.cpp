#include "cli/RecordCommand.h"

#include "common/Environment.h"
#include "common/NativePath.h"
#include "common/TempFolderBase.h"
#include "support/CommandRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The replay head of a match on 2015-month-01 between two ASCII names.
std::string ReplayHead(int month, const std::string& name1, int games1, const std::string& name2,
                       int games2) {
    std::string head(112, '\0');
    head.replace(0, 2, "SP");
    head[8] = 15;
    head[9] = static_cast<char>(month);
    head[10] = 1;
    head[16] = static_cast<char>(games1);
    head[18] = static_cast<char>(games2);
    head.replace(80, name1.size(), name1);
    head.replace(96, name2.size(), name2);
    return head;
}

class RecordCommandTest : public ::testing::Test {
protected:
    RecordCommandTest() {
        root = NativePath(MakeUniqueTempFolder());
        SetEnvironment("QUORVANE_HOME", PathBytes(root));
        fs::create_directories(root / "replays/sub");
        Write("replays/a.prd", ReplayHead(1, "ME", 3, "=RIVAL", 1));
        Write("replays/sub/b.prd", ReplayHead(2, "=RIVAL", 3, "ME", 2));
        Write("replays/c.prd", ReplayHead(3, "ME", 3, "OTHER", 0));
    }
    ~RecordCommandTest() override {
        UnsetEnvironment("QUORVANE_HOME");
        fs::remove_all(root);
    }

    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }

    CommandRun Record(std::vector<std::string> args) {
        args.insert(args.begin(), (root / "replays").string());
        return RunCommand(RunRecordCommand, args);
    }

    fs::path root;
};

TEST_F(RecordCommandTest, TextShowsEachOpponentAsATreeAfterTheLog) {
    const CommandRun run = Record({"--me", "ME", "--subfolders", "--min-games", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("3個の録画ファイルを読んで、0個を索引から外したよー！"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("=RIVAL\n├対戦：2戦 1勝1敗（勝率50.00％）\n"
                           "├ゲーム：5勝4敗（勝率55.56％、95％区間26.67％〜81.12％）\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("├直近10戦：○●\n├最長連勝：1　最長連敗：1\n"
                           "└期間：2015-01-01〜2015-02-01\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("合計\n├対戦：3戦 2勝1敗"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(root / "replay-index.sqlite"));
}

TEST_F(RecordCommandTest, TsvGivesTheSheetCellsAndTheLogGoesToStderr) {
    const CommandRun run = Record({"--me", "ME", "--format", "tsv", "--min-games", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) {
        read.push_back(line);
    }
    ASSERT_EQ(read.size(), 4u) << run.out; // heading, =RIVAL, OTHER, total
    EXPECT_EQ(read[1].rfind("'=RIVAL\t1\t1\t0\t100.00\t3\t1\t75.00\t", 0), 0u) << read[1];
    EXPECT_EQ(read[3].rfind("合計\t2\t2\t0\t", 0), 0u) << read[3];
    EXPECT_NE(run.err.find("おわったよー！"), std::string::npos);
}

TEST_F(RecordCommandTest, JsonHoldsTheRequestScanSkipsAndTable) {
    Record({"--me", "ME"}); // fills the index
    const CommandRun run =
        Record({"--me", "ME", "--subfolders", "--format", "json", "--first-to", "2", "--opponent",
                "=R.*", "--from", "2015-02-01", "--min-games", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["request"]["firstTo"], 2);
    EXPECT_EQ(document["scan"]["files"], 3);
    EXPECT_EQ(document["scan"]["read"], 1) << "only the file of the subfolder is new";
    EXPECT_EQ(document["skipped"]["outOfRange"], 1);
    ASSERT_EQ(document["opponents"].size(), 1u);
    const nlohmann::json& rival = document["opponents"][0];
    EXPECT_EQ(rival["opponent"], "=RIVAL");
    EXPECT_EQ(rival["losses"], 1);
    EXPECT_NEAR(rival["gameWinRate"].get<double>(), 0.4, 1e-12);
    EXPECT_NEAR(rival["firstToChance"].get<double>(), 0.352, 1e-12); // 0.16 x 2.2
    EXPECT_EQ(document["total"]["matches"], 1);
}

TEST_F(RecordCommandTest, ExitStatusSaysWhatWentWrong) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--subfolders"}, 2, "option --me is missing"},
        {{"--me", "ME", "--from", "2015-1-1"},
         2,
         "--from needs a day of the calendar as YYYY-MM-DD"},
        {{"--me", "ME", "--from", "2016-01-01", "--to", "2015-01-01"}, 2, "is after --to"},
        {{"--me", "ME", "--format", "xml"}, 2, "--format"},
        {{"--me", "(ME"}, 3, "() の対応が怪しいです"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Record(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRecordCommand({(root / "missing").string(), "--me", "ME"}, out, err), 3);
    EXPECT_NE(out.str().find("が見つからないよー！"), std::string::npos) << out.str();
}

} // namespace
