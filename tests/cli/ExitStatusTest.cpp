/*
 * Checks the exit status contract of the commands: a job that fails while running ends with 3 and
 * gives its reason on both streams, and one that finishes ends with 0. The failing jobs are rows
 * of a table, and the fixture builds a temporary folder holding the obstacles those rows point at.
 * The parameterized test runs each row twice on that folder, first as text and then as JSON, so
 * the first run must leave the cause of the failure in place.
 */
#include "cli/ChallengeCommand.h"
#include "cli/RecordCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/SweepCommand.h"
#include "cli/TallyCommand.h"
#include "common/Environment.h"
#include "common/NativePath.h"
#include "common/TempFolderBase.h"
#include "support/CommandRun.h"
#include "support/ReplayFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// A job that ends with an error: how it is asked for, and the message its log and standard error
// both carry.
struct FailingJob {
    const char* name;
    CommandFunction command;
    std::vector<std::string> args; // "@" stands for the test's folder
    const char* message;
};

// Has to stay above kFailingJobs, which copies it while being initialized; objects in one source
// file are initialized in the order they are defined.
const std::vector<std::string> kQuickSets = {"--sets", "2", "--matches", "3", "--threads", "1"};

// Takes args by value, so shared lists such as kQuickSets stay unchanged.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Every path here depends on what the fixture creates or leaves out: missing is never created,
// blocker is a file and so cannot hold a subfolder, and taken.txt is a folder and so cannot be
// opened for writing. The last row fails on its unclosed parenthesis instead.
const FailingJob kFailingJobs[] = {
    {"tally of a missing folder", RunTallyCommand, {"@/missing"}, "が見つからないよー！"},
    {"tally of nothing readable",
     RunTallyCommand,
     {"@/garbage"},
     "条件に合う録画ファイルが見つからなかったよー！"},
    {"tally sheet folder blocked",
     RunTallyCommand,
     {"@/replays", "--output-folder", "@/blocker/sheets"},
     "の作成に失敗したよー！"},
    {"simulate result folder blocked", RunSimulateCommand,
     With(kQuickSets, {"--result-file", "r", "--output-folder", "@/blocker/out"}),
     "指定されたフォルダの作成に失敗しました"},
    {"simulate result file not written", RunSimulateCommand,
     With(kQuickSets, {"--result-file", "taken", "--output-folder", "@"}),
     "taken.txtの書き込みに失敗したよー！"},
    {"challenge result folder blocked",
     RunChallengeCommand,
     {"--worlds", "5", "--weeks", "1", "--threads", "1", "--result-file", "r", "--output-folder",
      "@/blocker/out"},
     "指定されたフォルダの作成に失敗しました"},
    {"sweep result folder blocked", RunSweepCommand,
     With(kQuickSets, {"--from", "40", "--to", "40", "--first-to-list", "3", "--result-file", "r",
                       "--output-folder", "@/blocker/out"}),
     "指定されたフォルダの作成に失敗しました"},
    {"record of a missing folder",
     RunRecordCommand,
     {"@/missing", "--me", "VENTE"},
     "が見つからないよー！"},
    {"record with a pattern that does not compile",
     RunRecordCommand,
     {"@/replays", "--me", "VEN(TE"},
     "正規表現の書き方が当ツールと合わなかったみたいかなー！"},
};

class ExitStatusTest : public ::testing::TestWithParam<FailingJob> {
protected:
    ExitStatusTest() {
        root = NativePath(MakeUniqueTempFolder());
        SetEnvironment("QUORVANE_HOME", PathBytes(root)); // the record's replay index
        WriteReplay(root / "replays/a.prd", 15, 3, 2, "VENTE", "XY");
        // The folder must exist before the next line, since an ofstream does not create parent
        // folders and would fail silently.
        fs::create_directories(root / "garbage");
        std::ofstream(root / "garbage/broken.prd") << "not a replay";
        std::ofstream(root / "blocker") << "a file where a folder should be";
        fs::create_directories(root / "taken.txt"); // a folder where the result file should be
    }
    // The variable belongs to the whole process, so it is cleared to keep later tests from using a
    // deleted folder.
    ~ExitStatusTest() override {
        UnsetEnvironment("QUORVANE_HOME");
        fs::remove_all(root);
    }

    // Only a leading "@" is replaced: "@/missing" becomes the root followed by "/missing", and a
    // lone "@" becomes the root itself. An empty argument is left alone, as arg[0] is then the
    // null character.
    std::vector<std::string> Expand(std::vector<std::string> args) const {
        for (std::string& arg : args) {
            if (arg[0] == '@') {
                arg = root.string() + arg.substr(1);
            }
        }
        return args;
    }

    fs::path root;
};

TEST_P(ExitStatusTest, AFailedJobEndsWithThreeAndSaysWhyOnBothStreams) {
    const FailingJob& job = GetParam();
    const CommandRun text = RunCommand(job.command, Expand(job.args));
    EXPECT_EQ(text.status, 3) << text.out;
    EXPECT_NE(text.out.find(job.message), std::string::npos) << text.out;
    EXPECT_NE(text.err.find(job.message), std::string::npos) << text.err;

    const CommandRun json = RunCommand(job.command, With(Expand(job.args), {"--format", "json"}));
    EXPECT_EQ(json.status, 3);
    const auto doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["status"], "failed");
    EXPECT_EQ(doc["exit_status"], 3);
    // Stops the test here if the list is empty, because indexing a const JSON array out of range
    // is undefined.
    ASSERT_FALSE(doc["failures"].empty());
    EXPECT_NE(doc["failures"][0].get<std::string>().find(job.message), std::string::npos);
    EXPECT_NE(json.err.find(job.message), std::string::npos) << "the log goes to stderr";
}

INSTANTIATE_TEST_SUITE_P(Jobs, ExitStatusTest, ::testing::ValuesIn(kFailingJobs),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "tally of a missing folder" becomes
                             // "tally_of_a_missing_folder". Names in the table must still differ
                             // after this replacement.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(ExitStatusFinished, AJobWithoutErrorEndsWithZeroAndNothingOnStderr) {
    // This is a text run; with --format json the log would go to standard error and the check for
    // silence would not hold.
    const CommandRun run = RunCommand(RunSimulateCommand, With(kQuickSets, {"--seed", "3"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

} // namespace
