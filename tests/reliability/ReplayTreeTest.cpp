// Replay trees that a careless or hostile folder can hold: the tally goes through to its end,
// reads every well-formed replay in it and says which files it could not read.
#include "support/ReplayTree.h"

#include "common/TempFolder.h"
#include "platform/Utf8.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kDeepLevels = 2000;

class ReplayTreeTest : public ::testing::Test {
protected:
    ReplayTreeTest() {
        replays = folder.PathOf("replays");
        output = folder.PathOf("out");
        std::filesystem::create_directories(replays);
        std::filesystem::create_directories(output);
    }

    TempFolder folder;
    std::string replays;
    std::string output;
    TallyJob tally;
};

TEST_F(ReplayTreeTest, FifoLinksEmptyFilesAndADeepChainTallyToTheEnd) {
    WriteSmallFile(replays + "/good.prd", ReplayHead());
    WriteSmallFile(replays + "/empty.prd", "");
    ASSERT_EQ(mkfifo((replays + "/pipe.prd").c_str(), 0600), 0); // opening it would block
    ASSERT_EQ(symlink(".", (replays + "/loop").c_str()), 0);     // a folder loop
    ASSERT_EQ(symlink("self.prd", (replays + "/self.prd").c_str()), 0);
    ASSERT_EQ(symlink("good.prd", (replays + "/linked.prd").c_str()), 0);
    std::filesystem::create_directories(replays + "/folder.prd");
    std::string deep = replays;
    for (int level = 0; level < kDeepLevels; ++level) {
        deep += "/d";
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0) << "level " << level;
    }
    WriteSmallFile(deep + "/deep.prd", ReplayHead());

    const std::string log = tally.Run(replays, output);

    EXPECT_NE(log.find("おわったよー！"), std::string::npos) << log;
    const std::u16string sheet = TallyJob::ReadSheet(output);
    EXPECT_NE(sheet.find(Utf8ToUtf16(replays + "/good.prd")), std::u16string::npos);
    EXPECT_NE(sheet.find(Utf8ToUtf16(deep + "/deep.prd")), std::u16string::npos)
        << "the replay at the bottom of the chain is tallied";
    for (const char* unreadable : {"/empty.prd", "/pipe.prd"}) {
        EXPECT_NE(log.find(replays + unreadable), std::string::npos) << log;
    }
}

} // namespace
