// A replay tree of 200,000 files: the tally lists, reads and writes them all. It takes long, so
// it is a test program of its own, labelled "slow".
#include "common/TempFolder.h"
#include "support/ReplayTree.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kFolders = 200;
constexpr int kFilesPerFolder = 1000;

size_t CountLines(const std::u16string& text) {
    size_t lines = 0;
    for (size_t at = text.find(u"\r\n"); at != std::u16string::npos;
         at = text.find(u"\r\n", at + 2)) {
        ++lines;
    }
    return lines;
}

TEST(ManyReplaysTest, TwoHundredThousandFilesAreAllTallied) {
    TempFolder folder;
    const std::string replays = folder.PathOf("replays");
    const std::string output = folder.PathOf("out");
    std::filesystem::create_directories(output);
    // Hard links, one replay per folder: 180,000 readable replays in 200 data blocks, which keeps
    // making and removing the tree quick.
    for (int f = 0; f < kFolders; ++f) {
        const std::string original = folder.PathOf("original" + std::to_string(f) + ".prd");
        WriteSmallFile(original, ReplayHead());
        const std::string sub = replays + "/" + std::to_string(f);
        std::filesystem::create_directories(sub);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            const std::string name = sub + "/" + std::to_string(i) + ".prd";
            // Every tenth one empty: unreadable replays are counted, not fatal.
            if (i % 10 == 0) {
                WriteSmallFile(name, "");
            } else {
                ASSERT_EQ(link(original.c_str(), name.c_str()), 0) << name;
            }
        }
    }

    TallyJob tally;
    const std::string log = tally.Run(replays, output);

    EXPECT_NE(log.find("おわったよー！"), std::string::npos);
    // One row per readable replay and the two closing lines.
    EXPECT_EQ(CountLines(TallyJob::ReadSheet(output)), 180000u + 2u);
}

} // namespace
