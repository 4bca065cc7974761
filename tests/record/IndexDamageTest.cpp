// Damage inside a filled index, as a failing disk or a stray write leaves it: 16 bytes overwritten
// at places all through the file, in page headers, in cells and in the b-tree's dividers. Each
// damaged run gives the table a fresh index gives, or fails and says so; it never gives another.
#include "support/IndexDamage.h"

#include "common/FileBytes.h"
#include "record/OpponentMatches.h"
#include "record/RecordMessages.h"
#include "record/ReplayIndex.h"
#include "record/sqlite/SqliteDatabase.h"
#include "support/RecordFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 6;
constexpr int kReplaysPerFolder = 80;
const std::string kSixteenBytes = "\x41\x00\x7F\xFF\x12\x34\x80\x01QRSTUVWX";

// Enough rows for many pages and b-trees of more than one level: me against six rivals, in the
// tree's own folder and in subfolders.
void WriteManyReplays(const RecordFixture& fixture) {
    const char* const rivals[] = {"ALICE", "BOB", "CAROL", "DAVE", "ERIN", "FRANK"};
    for (int folder = 0; folder < kFolders; ++folder) {
        const std::string in = folder == 0 ? "" : "folder" + std::to_string(folder) + "/";
        for (int i = 0; i < kReplaysPerFolder; ++i) {
            const std::string path = in + "replay-" + std::to_string(i) + ".prd";
            const char* rival = rivals[(folder + i) % 6];
            const bool meFirst = i % 2 == 0;
            const int mine = 3 - i % 4;
            const int theirs = i % 3 + 1;
            fixture.WriteReplay({path.c_str(), 10 + folder, 1 + i % 12, 1 + i % 28,
                                 meFirst ? "ME" : rival, meFirst ? mine : theirs,
                                 meFirst ? rival : "ME", meFirst ? theirs : mine});
        }
    }
}

auto Fields(const OpponentLine& line) {
    return std::tie(line.opponent, line.matches, line.wins, line.losses, line.gamesWon,
                    line.gamesLost, line.form, line.longestWinStreak, line.longestLossStreak,
                    line.winStreak, line.lossStreak, line.firstDay, line.lastDay);
}

bool SameLines(const std::vector<OpponentLine>& a, const std::vector<OpponentLine>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const OpponentLine& x, const OpponentLine& y) { return Fields(x) == Fields(y); });
}

bool SameTable(const RecordTable& a, const RecordTable& b) {
    const auto skips = [](const RecordSkips& s) {
        return std::tie(s.tooShort, s.outOfRange, s.bothSides, s.neitherSide);
    };
    return SameLines(a.opponents, b.opponents) && Fields(a.total) == Fields(b.total) &&
           skips(a.skips) == skips(b.skips);
}

void RemoveLeftovers(const RecordFixture& fixture) {
    for (const std::string& name : fixture.folder.Entries()) {
        if (name.starts_with("index.sqlite")) {
            fs::remove(fixture.folder.PathOf(name));
        }
    }
}

class IndexDamageTest : public ::testing::TestWithParam<bool> {};

// With subfolders the rows are found by key, without them through the folder index.
TEST_P(IndexDamageTest, ADamagedIndexGivesTheFreshIndexsTableOrFails) {
    RecordFixture fixture;
    WriteManyReplays(fixture);
    fixture.Run(RecordFixture::MyFilter());
    const std::string sound = ReadFileBytes(fixture.IndexPath()); // every replay of the tree
    const long pages = static_cast<long>(sound.size()) / kIndexPageSize;
    ASSERT_GE(pages, 20);
    fixture.subfolders = GetParam();
    RemoveLeftovers(fixture);
    fixture.Run(RecordFixture::MyFilter());
    ASSERT_TRUE(fixture.outcome.tableReady);
    const RecordTable fresh = fixture.outcome.table;
    ASSERT_EQ(fresh.total.matches + fresh.skips.tooShort,
              GetParam() ? kFolders * kReplaysPerFolder : kReplaysPerFolder);

    int setAside = 0;
    for (long page = 1; page < pages; ++page) {
        for (const long within : {8L, kIndexPageSize / 2, kIndexPageSize - 40}) {
            const long offset = page * kIndexPageSize + within;
            SCOPED_TRACE("16 bytes at " + std::to_string(offset));
            RemoveLeftovers(fixture);
            WriteFileBytes(fixture.IndexPath(), sound);
            OverwriteBytes(fixture.IndexPath(), offset, kSixteenBytes);
            const std::string log = fixture.Run(RecordFixture::MyFilter());
            if (fixture.outcome.tableReady) {
                EXPECT_TRUE(SameTable(fixture.outcome.table, fresh)) << log;
            } else {
                EXPECT_TRUE(fixture.outcome.failed) << log;
                EXPECT_NE(log.find(U8(kRecordIndexFailedMessage)), std::string::npos) << log;
            }
            setAside += fs::exists(fixture.IndexPath() + ".broken") ? 1 : 0;
        }
    }
    // Damage the run reads is found, not merely outlived: with subfolders it reads every page.
    EXPECT_GT(setAside, GetParam() ? pages : 0);
}

// Drops the last divider of the table's root page: its row and the rows under it vanish from
// every read, and no read notices.
void LoseRowsUnderTheRoot(const std::string& path) {
    int64_t root = 0;
    {
        CSqliteDatabase database;
        ASSERT_EQ(database.Open(path, 0), 0);
        CSqliteStatement find(database, "SELECT rootpage FROM sqlite_schema WHERE name = 'replay'");
        ASSERT_EQ(find.Step(), 100); // SQLITE_ROW
        root = find.ColumnInt64(0);
    }
    const long header = (root - 1) * kIndexPageSize;
    const std::string page = ReadFileBytes(path).substr(header, 8);
    ASSERT_EQ(page[0], '\x02') << "an interior page";
    const int cells =
        static_cast<unsigned char>(page[3]) << 8 | static_cast<unsigned char>(page[4]);
    ASSERT_GE(cells, 1);
    OverwriteBytes(path, header + 3,
                   std::string{static_cast<char>((cells - 1) >> 8), static_cast<char>(cells - 1)});
}

// A disagreement between the scan and the table is damage only when the file fails SQLite's full
// check; otherwise another copy wrote in between, and the file is left to it.
TEST(IndexDisagreementTest, SetsTheFileAsideOnlyWhenItFailsItsIntegrityCheck) {
    RecordFixture fixture;
    WriteManyReplays(fixture);
    fixture.Run(RecordFixture::MyFilter());
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "whole");
        if (damaged) {
            LoseRowsUnderTheRoot(fixture.IndexPath());
        }
        CReplayIndex index;
        std::u16string note;
        ASSERT_EQ(index.Open(fixture.IndexPath(), note), 0);
        EXPECT_EQ(index.Recover(kIndexDisagrees, note), 0);
        EXPECT_EQ(index.InMemory(), !damaged);
        EXPECT_EQ(fs::exists(fixture.IndexPath() + ".broken"), damaged);
    }
}

// A value changed behind the index's back, as a flipped bit on the disk changes it, while the
// file stays a sound SQLite file: every reader refuses the row, and the next run sets the file
// aside and makes the table from the replays.
TEST(IndexDamageTest, ARowWhoseValueChangedIsRefusedByEveryReader) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    {
        CSqliteDatabase otherProgram;
        ASSERT_EQ(otherProgram.Open(fixture.IndexPath(), 0), 0);
        ASSERT_EQ(otherProgram.Exec("UPDATE replay SET games1 = 0 WHERE games1 = 3"), 0);
    }
    const std::u16string tree = U16(fixture.TreePath(""));
    {
        CReplayIndex index;
        std::u16string note;
        ASSERT_EQ(index.Open(fixture.IndexPath(), note), 0);
        RecordTable table;
        EXPECT_EQ(ComputeRecordTable(index.Database(), tree, true, RecordFixture::MyFilter(),
                                     nullptr, table),
                  kIndexBroken);
        std::vector<OpponentMatch> matches;
        EXPECT_EQ(LoadOpponentMatches(index.Database(), tree, true, RecordFixture::MyFilter(),
                                      nullptr, nullptr, matches),
                  kIndexBroken);
    }
    const std::string log = fixture.Run(RecordFixture::MyFilter());
    EXPECT_NE(log.find("は壊れていたから、"), std::string::npos) << log;
    ASSERT_TRUE(fixture.outcome.tableReady) << log;
    EXPECT_EQ(fixture.outcome.table.opponents.size(), 2u) << log;
    EXPECT_EQ(fixture.outcome.table.total.gamesWon, 19) << log;
}

INSTANTIATE_TEST_SUITE_P(Reads, IndexDamageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithSubfolders" : "FolderAlone";
                         });

} // namespace
