// Two copies of the program on one index: neither may move, damage or lose the other's file.
#include "common/ChildProcess.h"
#include "record/ReplayIndex.h"
#include "record/sqlite/SqliteDatabase.h"
#include "support/IndexDamage.h"
#include "support/RecordFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 25;
constexpr int kCopies = 2;

std::vector<std::string> AsideNames(const RecordFixture& fixture) {
    std::vector<std::string> names;
    for (const std::string& name : fixture.folder.Entries()) {
        if (name.find(".broken") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

// The copies' exit statuses: 0 when a copy's run gave the known table.
std::vector<int> RunCopiesTogether(RecordFixture& fixture) {
    return RunChildrenTogether(kCopies, [&fixture] {
        fixture.Run(RecordFixture::MyFilter());
        return RecordFixture::HasKnownTable(fixture.outcome) ? 0 : 1;
    });
}

TEST(IndexCopiesTest, CopiesStartingTogetherOnAFreshIndexNeverSetItAside) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        RecordFixture fixture;
        fixture.WriteTree();
        EXPECT_EQ(RunCopiesTogether(fixture), std::vector<int>(kCopies, 0));
        EXPECT_EQ(AsideNames(fixture), std::vector<std::string>());
        // The index the copies made together is whole and holds every replay.
        const std::string log = fixture.Run(RecordFixture::MyFilter());
        EXPECT_EQ(fixture.outcome.scan.read, 0) << log;
        EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome)) << log;
    }
}

// The other copy is a second index object in this process: a lock held by one of them keeps the
// other out just as another process's would.
TEST(IndexCopiesTest, ABrokenIndexThatAnotherCopyHasOpenStaysWhereItIs) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    std::string log;
    {
        CReplayIndex otherCopy;
        std::u16string note;
        ASSERT_EQ(otherCopy.Open(fixture.IndexPath(), note), 0);
        DamagePage(fixture.IndexPath(), 2);
        log = fixture.Run(RecordFixture::MyFilter());
    }
    EXPECT_NE(log.find("今回はメモリの中で索引を作るよー！"), std::string::npos) << log;
    EXPECT_EQ(AsideNames(fixture), std::vector<std::string>()) << log;
    EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome)) << log;

    log = fixture.Run(RecordFixture::MyFilter());
    EXPECT_NE(log.find("は壊れていたから、"), std::string::npos) << log;
    EXPECT_EQ(AsideNames(fixture), std::vector<std::string>{"index.sqlite.broken"}) << log;
    EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome)) << log;
}

// The other copy removes a row between this copy's scan and its table: the rows the table reads
// are not those the scan left, though the file is whole. The table is made again from the
// replays, in memory, and the file is left to the other copy.
TEST(IndexCopiesTest, AnotherCopysWriteBetweenTheScanAndTheTableIsNotBelieved) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    bool written = false;
    fixture.pane.onLine = [&](const std::u16string& line) {
        if (!written && line.find(u"個の録画ファイルを読んで") != std::u16string::npos) {
            written = true;
            CSqliteDatabase otherCopy;
            otherCopy.Open(fixture.IndexPath(), kIndexBusyWaitMs);
            CSqliteStatement remove(otherCopy, "DELETE FROM replay WHERE path = ?1");
            remove.BindBlob(1, fixture.TreePath("a1.prd"));
            remove.Step();
        }
    };
    const std::string log = fixture.Run(RecordFixture::MyFilter());

    EXPECT_TRUE(written);
    EXPECT_NE(log.find("今回はメモリの中で索引を作るよー！"), std::string::npos) << log;
    EXPECT_EQ(AsideNames(fixture), std::vector<std::string>()) << log;
    EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome)) << log;
}

} // namespace
