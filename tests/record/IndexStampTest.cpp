// The stamps the index keeps: a replay rewritten with its size and time kept is read again, and an
// index whose rows hold less of the stamp is not believed.
#include "common/FileTimes.h"
#include "record/sqlite/SqliteDatabase.h"
#include "support/RecordFixture.h"
#include "support/ReplayBytes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The file system's clock moves in ticks of a few milliseconds: a rewrite within the tick of the
// first write would carry the same change time. Waits for the next tick, so the rewrite is one a
// user makes, later than the scan.
void WaitForTheNextFileTimeTick(const std::string& path) {
    const std::string probe = path + ".probe";
    const long long written = ChangeNs(path);
    for (int i = 0; i < 10000000 && ChangeNs(probe) <= written; ++i) {
        std::ofstream(probe) << i;
    }
    fs::remove(probe);
}

struct RewriteCase {
    const char* name;
    // Writes bytes as the file at path, keeping its modification time.
    void (*rewrite)(const std::string& path, const std::vector<unsigned char>& bytes);
};

class RewriteTest : public ::testing::TestWithParam<RewriteCase> {};

// A replay rewritten with the same size and modification time is read again.
TEST_P(RewriteTest, IsReadAgainThoughSizeAndModificationTimeStayTheSame) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    const std::string path = fixture.TreePath("a1.prd");
    const auto size = fs::file_size(path);
    const long long modified = ModifiedNs(path);
    ReplayFacts lost; // a1.prd was a 3-1 win
    const int date[6] = {15, 1, 1, 12, 0, 0};
    std::copy(date, date + 6, lost.date);
    lost.player1Name = "ME";
    lost.player1Games = 0;
    lost.player2Name = "ALICE";
    lost.player2Games = 3;
    WaitForTheNextFileTimeTick(path);
    GetParam().rewrite(path, MakeReplayBytes(lost));
    ASSERT_EQ(fs::file_size(path), size);
    ASSERT_EQ(ModifiedNs(path), modified);

    const std::string log = fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 1) << log;
    ASSERT_EQ(fixture.outcome.table.opponents.size(), 2u) << log;
    EXPECT_EQ(fixture.outcome.table.opponents[0].opponent, u"ALICE");
    EXPECT_EQ(fixture.outcome.table.opponents[0].wins, 3);
    EXPECT_EQ(fixture.outcome.table.opponents[0].losses, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, RewriteTest,
    ::testing::Values(
        // cp -p, touch -r: the same file written again, its time put back.
        RewriteCase{"InPlace",
                    [](const std::string& path, const std::vector<unsigned char>& bytes) {
                        const long long modified = ModifiedNs(path);
                        WriteBytes(path, bytes);
                        SetModifiedNs(path, modified);
                    }},
        // rsync -a, unzip: a new file with the old time put in its place.
        RewriteCase{"Replaced",
                    [](const std::string& path, const std::vector<unsigned char>& bytes) {
                        WriteBytes(path + ".new", bytes);
                        SetModifiedNs(path + ".new", ModifiedNs(path));
                        fs::rename(path + ".new", path);
                    }}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// The first version's layout, with a row that claims a1.prd, at its size and time, was lost 0-3.
void MakeFirstVersionIndex(const std::string& path, const std::string& a1) {
    CSqliteDatabase database;
    ASSERT_EQ(database.Open(path, 0), 0);
    ASSERT_EQ(database.Exec("PRAGMA journal_mode=WAL;"
                            "CREATE TABLE replay(path BLOB PRIMARY KEY, folder BLOB NOT NULL,"
                            " size INTEGER NOT NULL, mtime INTEGER NOT NULL,"
                            " readable INTEGER NOT NULL, played TEXT NOT NULL,"
                            " name1 TEXT NOT NULL, name2 TEXT NOT NULL, games1 INTEGER NOT NULL,"
                            " games2 INTEGER NOT NULL) WITHOUT ROWID;"
                            "CREATE INDEX replay_folder ON replay(folder);"
                            "PRAGMA application_id = 1364347185; PRAGMA user_version = 1;"),
              0);
    CSqliteStatement row(database, "INSERT INTO replay VALUES (?1, ?2, ?3, ?4, 1,"
                                   " '2015-01-01 12:00:00', 'ME', 'ALICE', 0, 3)");
    row.BindBlob(1, a1);
    row.BindBlob(2, a1.substr(0, a1.rfind('/')));
    row.BindInt64(3, static_cast<int64_t>(fs::file_size(a1)));
    row.BindInt64(4, ModifiedNs(a1));
    ASSERT_EQ(row.Step(), 101); // SQLITE_DONE
}

// Its rows lack parts of the stamp, so none of them vouches for its file: the index is made anew
// where it lies, and every replay is read again.
TEST(IndexScanTest, AnEarlierVersionsIndexIsMadeAnewWhereItLies) {
    RecordFixture fixture;
    fixture.WriteTree();
    MakeFirstVersionIndex(fixture.IndexPath(), fixture.TreePath("a1.prd"));
    const std::string log = fixture.Run(RecordFixture::MyFilter());

    EXPECT_EQ(fixture.outcome.scan.read, 13) << log;
    EXPECT_EQ(log.find("によけて"), std::string::npos) << log;
    EXPECT_TRUE(RecordFixture::HasKnownTable(fixture.outcome)) << log;
    fixture.Run(RecordFixture::MyFilter());
    EXPECT_EQ(fixture.outcome.scan.read, 0) << "the new index is kept";
}

} // namespace
