#include "record/IndexScan.h"

#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "jobs/JobMessages.h"
#include "jobs/ProgressGate.h"
#include "platform/Clock.h"
#include "platform/Utf8.h"
#include "record/ReplayIndex.h"
#include "record/sqlite/SqliteDatabase.h"
#include "support/IndexDamage.h"
#include "support/RecordFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The figures are those of the tree from WriteTree: ALICE first with 6 matches, then BOB with 3,
// and 16 + 3 = 19 games won. The ASSERT lines guard the indexing below them, but they leave just
// this helper, so the calling test goes on after a failure.
void ExpectKnownTable(const RecordFixture& fixture, const std::string& log) {
    ASSERT_TRUE(fixture.outcome.tableReady) << log;
    const RecordTable& table = fixture.outcome.table;
    ASSERT_EQ(table.opponents.size(), 2u) << log;
    EXPECT_EQ(table.opponents[0].matches, 6);
    EXPECT_EQ(table.opponents[0].wins, 4);
    EXPECT_EQ(table.opponents[1].matches, 3);
    EXPECT_EQ(table.total.gamesWon, 19);
}

// A rewrite within the file system's timestamp granularity keeps the modification time, so the
// tests move it on explicitly, as time does between real scans.
void Touch(const std::string& path) {
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
}

TEST(IndexScanTest, ReadsOnlyNewAndChangedFilesAndDropsVanishedOnes) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.listed, 13);
    EXPECT_EQ(fixture.outcome.scan.read, 13);

    // Nothing has changed since the first run, so the 13 files are known and none is read.
    fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 0);
    EXPECT_EQ(fixture.outcome.scan.dropped, 0);

    fixture.WriteReplay({"a1.prd", 15, 1, 1, "ME", 0, "ALICE", 3}); // was a 3-1 win
    // The touch has to follow the rewrite, because writing the file sets its modification time
    // anew.
    Touch(fixture.TreePath("a1.prd"));
    fixture.WriteReplay({"new/a7.prd", 15, 8, 1, "ALICE", 0, "ME", 3});
    fs::remove(fixture.TreePath("sub/deep/b2.prd"));
    const std::string log = fixture.Run(RecordFixture::MyFilter());

    // The two reads are the rewritten a1 and the new a7; the dropped row is b2.
    EXPECT_EQ(fixture.outcome.scan.read, 2);
    EXPECT_EQ(fixture.outcome.scan.dropped, 1);
    EXPECT_NE(log.find("2個の録画ファイルを読んで、1個を索引から外したよー！"), std::string::npos)
        << log;
    const RecordTable& table = fixture.outcome.table;
    ASSERT_EQ(table.opponents.size(), 2u);
    EXPECT_EQ(table.opponents[0].opponent, u"ALICE");
    EXPECT_EQ(table.opponents[0].matches, 7);
    EXPECT_EQ(table.opponents[0].wins, 4);
    EXPECT_EQ(table.opponents[0].losses, 2);
    // Oldest first: a1 is now a loss, a2 was one already, a3 is a win, a4 a 2-2 draw, and a5, a6
    // and the new a7 are wins. That makes 4 wins and 2 losses in 7 matches.
    EXPECT_EQ(table.opponents[0].form, u"●●○△○○○");
    EXPECT_EQ(table.opponents[1].matches, 2);
}

// The window hands the job the folder as typed: another spelling of it is the same folder, whose
// replays keep their rows, and the outcome names it as the keys do.
TEST(IndexScanTest, AnotherSpellingOfTheFolderKeepsTheSameRows) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    fixture.treeSpelling = "tree/sub/..//./";
    const std::string log = fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 0) << log;
    EXPECT_EQ(fixture.outcome.scan.dropped, 0) << log;
    EXPECT_EQ(fixture.outcome.folder, Utf8ToUtf16(fixture.folder.Path() + "/tree"));
    ExpectKnownTable(fixture, log);
}

// Latin-1 names that differ only in a byte that is no UTF-8: each keeps its own row, so neither
// is read again nor lost.
TEST(IndexScanTest, NamesThatAreNoUtf8EachKeepTheirOwnRow) {
    RecordFixture fixture;
    fixture.WriteReplay({"caf\xe9.prd", 15, 1, 1, "ME", 3, "ALICE", 1});
    fixture.WriteReplay({"caf\xe8.prd", 15, 1, 2, "ME", 1, "ALICE", 3});
    fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 2);

    const std::string log = fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 0) << log;
    EXPECT_EQ(fixture.outcome.scan.dropped, 0) << log;
    ASSERT_EQ(fixture.outcome.table.opponents.size(), 1u) << log;
    EXPECT_EQ(fixture.outcome.table.opponents[0].matches, 2);
    EXPECT_EQ(fixture.outcome.table.opponents[0].wins, 1);
}

// A clock that moves past the gate's interval at every look opens the gate after each file, so
// the second progress line comes after the second file: the abort lands there and is seen after
// the third.
TEST(IndexScanTest, AbortedScanKeepsWhatItReadAndTheNextScanReadsTheRest) {
    RecordFixture fixture;
    fixture.WriteTree();
    CFakeClock clock;
    clock.SetReadStep(kGateInterval + 1);
    fixture.clock = &clock;
    fixture.pane.abortTrigger = kProgressMessageAlt;
    const std::string aborted = fixture.Run(RecordFixture::MyFilter());

    EXPECT_FALSE(fixture.outcome.tableReady);
    // The abort comes with the second file's progress line; the third file counts only when its
    // head had already been read ahead, since the scan stops waiting for a head at an abort.
    const int readBeforeAbort = fixture.outcome.scan.read;
    EXPECT_TRUE(readBeforeAbort == 2 || readBeforeAbort == 3) << readBeforeAbort << aborted;
    EXPECT_NE(aborted.find("中止したよー！"), std::string::npos) << aborted;

    fixture.pane.abortTrigger.clear();
    const std::string log = fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 13 - readBeforeAbort); // the tree's 13 files
    EXPECT_EQ(log.find("によけて"), std::string::npos) << log;
    ExpectKnownTable(fixture, log);
}

// A clock that, each time the job looks at it (after every file the scan reads), checks that
// another copy could take the index's write lock at that moment.
class WriteLockProbeClock : public CFakeClock {
public:
    explicit WriteLockProbeClock(std::string indexPath) : indexPath(std::move(indexPath)) {}

    uint32_t Tick() override {
        if (!otherCopy.IsOpen()) {
            otherCopy.Open(indexPath, 0);
        }
        ++probes;
        if (otherCopy.Exec("BEGIN IMMEDIATE") == 0) {
            otherCopy.Exec("ROLLBACK");
        } else {
            ++refused;
        }
        return CFakeClock::Tick();
    }

    int probes = 0; // written by the job's worker, read once it has been joined
    int refused = 0;

private:
    std::string indexPath;
    CSqliteDatabase otherCopy;
};

TEST(IndexScanTest, AnotherCopyCanWriteWhileTheScanReadsFiles) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    for (const char* name : {"a1.prd", "a2.prd", "a3.prd", "a5.prd", "b1.prd"}) {
        Touch(fixture.TreePath(name));
    }
    WriteLockProbeClock clock(fixture.IndexPath());
    fixture.clock = &clock;
    const std::string log = fixture.Run(RecordFixture::MyFilter());

    EXPECT_EQ(fixture.outcome.scan.read, 5) << log;
    EXPECT_GE(clock.probes, 5);
    EXPECT_EQ(clock.refused, 0);
    ExpectKnownTable(fixture, log);
}

void WriteFile(const std::string& path, const std::string& bytes, std::ios::openmode mode) {
    std::ofstream(path, std::ios::binary | mode) << bytes;
}

// Builds a SQLite file without going through the index's own code. A failed ASSERT returns from
// here, not from the test that uses it.
void MakeDatabase(const std::string& path, const char* sql) {
    CSqliteDatabase database;
    ASSERT_EQ(database.Open(path, 0), 0);
    ASSERT_EQ(database.Exec(sql), 0);
}

// spoil is called after the tree is written and before the run under test. reason is the text the
// log puts between the index path and the path the file is moved to.
struct BrokenIndexCase {
    const char* name;
    std::function<void(RecordFixture&)> spoil;
    const char* reason;
};

class BrokenIndexTest : public ::testing::TestWithParam<BrokenIndexCase> {};

TEST_P(BrokenIndexTest, IsSetAsideAndRebuiltFromTheReplays) {
    RecordFixture fixture;
    fixture.WriteTree();
    GetParam().spoil(fixture);
    // Taken before the run, which puts a new index under the same path.
    const std::string spoiled = ReadFileBytes(fixture.IndexPath());
    const std::string log = fixture.Run(RecordFixture::MyFilter());

    EXPECT_NE(log.find(fixture.IndexPath() + GetParam().reason + fixture.IndexPath() +
                       ".brokenによけて作り直すよー！"),
              std::string::npos)
        << log;
    // Compared inside EXPECT_TRUE so that a mismatch does not print two binary files.
    EXPECT_TRUE(ReadFileBytes(fixture.IndexPath() + ".broken") == spoiled) << "set aside unchanged";
    ExpectKnownTable(fixture, log);
    fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 0) << "the rebuilt index is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenIndexTest,
    ::testing::Values(BrokenIndexCase{"Garbage",
                                      [](RecordFixture& f) {
                                          WriteFile(f.IndexPath(), std::string(5000, 'g'),
                                                    std::ios::trunc);
                                      },
                                      "は壊れていたから、"},
                      BrokenIndexCase{"DamagedPage",
                                      [](RecordFixture& f) {
                                          f.Run(RecordFixture::MyFilter());
                                          DamagePage(f.IndexPath(), 2);
                                      },
                                      "は壊れていたから、"},
                      // The folder index's page: an unchanged rescan never reads it, the write
                      // of a changed replay's row does.
                      BrokenIndexCase{"DamagedPageOnlyAWriteReaches",
                                      [](RecordFixture& f) {
                                          f.Run(RecordFixture::MyFilter());
                                          DamagePage(f.IndexPath(), 3);
                                          Touch(f.TreePath("a1.prd"));
                                      },
                                      "は壊れていたから、"},
                      BrokenIndexCase{"AnotherProgramsDatabase",
                                      [](RecordFixture& f) {
                                          MakeDatabase(f.IndexPath(), "CREATE TABLE notes(text)");
                                      },
                                      "は壊れていたから、"},
                      BrokenIndexCase{"NewerVersion",
                                      [](RecordFixture& f) {
                                          MakeDatabase(f.IndexPath(),
                                                       "PRAGMA application_id = 1364347185;"
                                                       "PRAGMA user_version = 3;"
                                                       "CREATE TABLE replay2(path)");
                                      },
                                      "は新しい版のQuorvaneの索引だから、"}),
    [](const ::testing::TestParamInfo<BrokenIndexCase>& info) { return info.param.name; });

struct LockedIndexCase {
    const char* name;
    const char* lockSql; // run by the other copy's connection, which then stays open
};

class LockedIndexTest : public ::testing::TestWithParam<LockedIndexCase> {};

// Another copy's file is left where it is (renaming it would split it from its log); this run
// works in memory, and the next one uses the file again.
TEST_P(LockedIndexTest, IsLeftAloneAndThisRunWorksInMemory) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    Touch(fixture.TreePath("a1.prd")); // so the scan has a row to write
    fixture.indexBusyMs = 0;
    std::string log;
    {
        CSqliteDatabase otherCopy;
        ASSERT_EQ(otherCopy.Open(fixture.IndexPath(), 0), 0);
        ASSERT_EQ(otherCopy.Exec(GetParam().lockSql), 0);
        log = fixture.Run(RecordFixture::MyFilter());
    }
    EXPECT_NE(log.find(fixture.IndexPath() + "が使えなかったから（ほかのQuorvaneが使用中かも）、"
                                             "今回はメモリの中で索引を作るよー！"),
              std::string::npos)
        << log;
    EXPECT_FALSE(fs::exists(fixture.IndexPath() + ".broken")) << log;
    ExpectKnownTable(fixture, log);
    EXPECT_TRUE(fixture.outcome.indexInMemory);

    fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 1) << "the file index is used again";
    EXPECT_FALSE(fixture.outcome.indexInMemory);
}

// BEGIN IMMEDIATE takes the write lock, while the second case shuts out readers too. Its DELETE
// has a condition that matches no row, so the stored index keeps its content.
INSTANTIATE_TEST_SUITE_P(
    Locks, LockedIndexTest,
    ::testing::Values(LockedIndexCase{"Writing", "BEGIN IMMEDIATE"},
                      LockedIndexCase{"HeldExclusively", "PRAGMA locking_mode=EXCLUSIVE;"
                                                         "BEGIN EXCLUSIVE;"
                                                         "DELETE FROM replay WHERE 0"}),
    [](const ::testing::TestParamInfo<LockedIndexCase>& info) { return info.param.name; });

TEST(IndexScanTest, IndexThatCannotBeWrittenIsReplacedByOneInMemory) {
    RecordFixture fixture;
    fixture.WriteTree();
    fs::create_directories(fixture.IndexPath()); // a folder where the file should be
    RecordFilter filter = RecordFixture::MyFilter();
    const std::string log = fixture.Run(filter);

    EXPECT_NE(log.find("今回はメモリの中で索引を作るよー！"), std::string::npos) << log;
    EXPECT_EQ(log.find("ほかのQuorvaneが使用中かも"), std::string::npos) << "no copy was there";
    ExpectKnownTable(fixture, log);
    EXPECT_TRUE(fixture.outcome.indexInMemory);
}

// The program folder could not be made (a file lies where it should be): the log says so, not
// that another copy may be using the index.
TEST(IndexScanTest, AnIndexFolderThatCannotBeMadeIsNamedInTheLog) {
    RecordFixture fixture;
    fixture.WriteTree();
    WriteFile(fixture.folder.PathOf("occupied"), "a file", std::ios::trunc);
    fixture.indexPath = fixture.folder.PathOf("occupied/home/index.sqlite");
    const std::string log = fixture.Run(RecordFixture::MyFilter());

    EXPECT_NE(log.find(fixture.folder.PathOf("occupied/home") +
                       "が作れなかったから、今回はメモリの中で索引を作るよー！"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("ほかのQuorvaneが使用中かも"), std::string::npos) << log;
    ExpectKnownTable(fixture, log);
}

} // namespace
