// A replay tree deeper than the system's path limit (PATH_MAX): the tally and the
// record list, compare and read every replay in it, however long its path.
#include "cli/RecordCommand.h"
#include "cli/TallyCommand.h"
#include "common/DeepFile.h"
#include "common/Environment.h"
#include "common/TempFolder.h"
#include "support/CommandRun.h"
#include "support/ReplayFixture.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// One replay at the top and one under kLevelsBeyondPathLimit folders of 250-byte names.
class LongPathTest : public ::testing::Test {
protected:
    // The replays name different opponents, NEAR and FAR, so a lost file shows up as a lost row.
    // The temporary folder is also QUORVANE_HOME, which the command runs of each test then share.
    LongPathTest() {
        WriteReplay(folder.PathOf("tree/top.prd"), 15, 3, 1, "ME", "NEAR");
        deep = MakeDeepFile(folder.PathOf("tree"), kLevelsBeyondPathLimit, "deep.prd",
                            ReplayBytes(16, 3, 2, "ME", "FAR"));
        SetEnvironment("QUORVANE_HOME", folder.Path());
    }
    // The variable belongs to the whole process, so without this it would outlive the fixture and
    // reach later tests.
    ~LongPathTest() override { UnsetEnvironment("QUORVANE_HOME"); }

    TempFolder folder;
    std::string deep; // the deep replay's path
};

TEST_F(LongPathTest, TheTallyListsAndReadsAReplayBeyondThePathLimit) {
    // Without a path longer than PATH_MAX the test would pass and prove nothing, so it stops here
    // instead.
    ASSERT_GT(deep.size(), static_cast<size_t>(PATH_MAX));
    const CommandRun run =
        RunCommand(RunTallyCommand, {folder.PathOf("tree"), "--subfolders", "--output-folder",
                                     folder.Path(), "--min-games", "1", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const nlohmann::json report = nlohmann::json::parse(run.out)["report"];
    EXPECT_EQ(report["files_found"], 2);
    EXPECT_EQ(report["rows"], 2);
    EXPECT_EQ(report["unreadable"], 0);
    std::ifstream sheet(folder.PathOf("Marel.csv"), std::ios::binary);
    std::ostringstream bytes;
    bytes << sheet.rdbuf();
    std::string ascii;
    // Skips the first two bytes and keeps every second one, which turns little-endian two-byte
    // text into ASCII: 41 00 42 00 gives "AB". This works for ASCII characters only.
    for (size_t i = 2; i < bytes.str().size(); i += 2) {
        ascii += bytes.str()[i];
    }
    // The tab before and the line end after make the whole path one cell, the last of its row, so
    // a shortened path does not match.
    EXPECT_NE(ascii.find("\t" + deep + "\r\n"), std::string::npos) << "the deep replay's row";
}

TEST_F(LongPathTest, TheRecordListsComparesAndReadsAReplayBeyondThePathLimit) {
    const std::vector<std::string> args = {
        folder.PathOf("tree"), "--me", "ME",       "--subfolders",
        "--min-games",         "1",    "--format", "json"};
    const CommandRun first = RunCommand(RunRecordCommand, args);
    ASSERT_EQ(first.status, 0) << first.err.substr(0, 2000);
    const nlohmann::json report = nlohmann::json::parse(first.out)["report"];
    EXPECT_EQ(report["scan"]["files"], 2);
    EXPECT_EQ(report["scan"]["read"], 2);
    EXPECT_EQ(report["scan"]["not_read"], 0);
    EXPECT_EQ(report["total"]["matches"], 2);

    // The same arguments and home let this run meet the index the first one filled: nothing is
    // read anew, yet both matches still count.
    const CommandRun second = RunCommand(RunRecordCommand, args);
    const nlohmann::json again = nlohmann::json::parse(second.out)["report"];
    EXPECT_EQ(again["scan"]["read"], 0) << "the deep replay's stamp is found unchanged";
    EXPECT_EQ(again["scan"]["dropped"], 0);
    EXPECT_EQ(again["total"]["matches"], 2);
}

} // namespace
