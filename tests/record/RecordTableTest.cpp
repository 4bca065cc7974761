/*
 * Checks the table of results per opponent, its total and its counts of skipped replays. One test
 * goes the whole way from replay files through the job to the table and the log. The filter tests
 * fill the index once, delete the replays and compute the table again from the index with a
 * changed filter. The last test calls the table builder directly with no replays.
 */
#include "record/RecordTable.h"

#include "platform/Utf8.h"
#include "record/IndexedReplays.h"
#include "record/RecordFilter.h"
#include "record/ReplayIndex.h"
#include "support/RecordFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ExpectedLine {
    std::u16string opponent;
    int matches;
    int wins;
    int losses;
    long long gamesWon;
    long long gamesLost;
    std::u16string form;
    int longestWinStreak;
    int longestLossStreak;
    std::string firstDay;
    std::string lastDay;
};

void ExpectLine(const OpponentLine& line, const ExpectedLine& expected) {
    // Copies the UTF-16 name unit by unit into chars, which gives readable text for the ASCII
    // names used here.
    SCOPED_TRACE(std::string(expected.opponent.begin(), expected.opponent.end()));
    EXPECT_EQ(line.opponent, expected.opponent);
    EXPECT_EQ(line.matches, expected.matches);
    EXPECT_EQ(line.wins, expected.wins);
    EXPECT_EQ(line.losses, expected.losses);
    EXPECT_EQ(line.gamesWon, expected.gamesWon);
    EXPECT_EQ(line.gamesLost, expected.gamesLost);
    EXPECT_EQ(line.form, expected.form);
    EXPECT_EQ(line.longestWinStreak, expected.longestWinStreak);
    EXPECT_EQ(line.longestLossStreak, expected.longestLossStreak);
    EXPECT_EQ(line.firstDay, expected.firstDay);
    EXPECT_EQ(line.lastDay, expected.lastDay);
}

// From a1 to a6 my games are 3 + 2 + 3 + 2 + 3 + 3 = 16 and ALICE's 1 + 3 + 0 + 2 + 2 + 1 = 9. The
// 2-2 draw counts as neither win nor loss and breaks the streak, so the longest run of wins is the
// last two.
const ExpectedLine kAlice = {u"ALICE", 6, 4, 1, 16, 9, u"○●○△○○", 2, 1, "2015-01-01", "2015-06-01"};
const ExpectedLine kBob = {u"BOB", 3, 1, 2, 3, 7, u"●●○", 1, 2, "2016-01-01", "2016-01-03"};

TEST(RecordTableTest, KnownTreeGivesEachOpponentsRecordAndTheTotal) {
    RecordFixture fixture;
    fixture.WriteTree();
    const std::string log = fixture.Run(RecordFixture::MyFilter());

    ASSERT_TRUE(fixture.outcome.tableReady) << log;
    const RecordTable& table = fixture.outcome.table;
    ASSERT_EQ(table.opponents.size(), 2u);
    ExpectLine(table.opponents[0], kAlice);
    ExpectLine(table.opponents[1], kBob);
    // The total follows the matches of both opponents in the order played and has no name. Its
    // losing streak of 2 comes from b1 and b2.
    ExpectLine(table.total, {u"", 9, 5, 3, 19, 16, u"○●○△○○●●○", 2, 2, "2015-01-01", "2016-01-03"});
    // The skipped replays are s3 with one game, s1 between two of my names and s2 between two
    // strangers. With the 9 matches they make up the 12 replays; the 13th file is no replay.
    EXPECT_EQ(table.skips.tooShort, 1);
    EXPECT_EQ(table.skips.bothSides, 1);
    EXPECT_EQ(table.skips.neitherSide, 1);
    EXPECT_EQ(table.skips.outOfRange, 0);
    EXPECT_NE(log.find("13個の録画ファイルを発見したよー！"), std::string::npos) << log;
    EXPECT_NE(log.find("1個の録画ファイルを両方の名前が自分に合ったからスルーしたよー！"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("not-a-replay.prdはBミュラの録画ファイルじゃなさそうだよー！"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("2人の対戦相手との成績をまとめたよー！"), std::string::npos) << log;
}

struct FilterCase {
    const char* name;
    void (*change)(RecordFilter&);
    std::vector<std::pair<std::u16string, int>> opponents; // name and matches
    // Filled in the order tooShort, outOfRange, bothSides, neitherSide.
    RecordSkips skips;
};

class RecordFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Once the index holds the tree, the table follows every input without any replay: the tree is
// gone before the table is computed again.
TEST_P(RecordFilterTest, RecomputesFromTheIndexAlone) {
    RecordFixture fixture;
    fixture.WriteTree();
    fixture.Run(RecordFixture::MyFilter());
    std::filesystem::remove_all(fixture.TreePath(""));

    RecordFilter filter = RecordFixture::MyFilter();
    GetParam().change(filter);
    CReplayIndex index;
    std::u16string note;
    ASSERT_EQ(index.Open(fixture.IndexPath(), note), 0);
    // The index comes straight from a finished run, so opening it must give nothing to report.
    EXPECT_EQ(note, u"");
    RecordTable table;
    ASSERT_EQ(ComputeRecordTable(index.Database(), Utf8ToUtf16(fixture.TreePath("")), true, filter,
                                 nullptr, table),
              0);

    std::vector<std::pair<std::u16string, int>> opponents;
    for (const OpponentLine& line : table.opponents) {
        opponents.emplace_back(line.opponent, line.matches);
    }
    EXPECT_EQ(opponents, GetParam().opponents);
    const RecordSkips& expected = GetParam().skips;
    EXPECT_EQ(table.skips.tooShort, expected.tooShort);
    EXPECT_EQ(table.skips.outOfRange, expected.outOfRange);
    EXPECT_EQ(table.skips.bothSides, expected.bothSides);
    EXPECT_EQ(table.skips.neitherSide, expected.neitherSide);
}

// A replay is counted under the first reason that applies, with length tested before date. In
// DateRange s3 is short and also out of range but counts as short; a1, a2, a6, the three b files,
// s1 and s2 make the 8 out of range. A replay that the opponent pattern leaves out is counted
// nowhere. In NarrowerMe the pattern ME must match the whole name, so ME2 becomes an opponent in
// s1 and b3 turns into a replay between strangers.
INSTANTIATE_TEST_SUITE_P(Inputs, RecordFilterTest,
                         ::testing::Values(FilterCase{"DateRange",
                                                      [](RecordFilter& f) {
                                                          f.from = "2015-03-01";
                                                          f.to = "2015-05-31";
                                                      },
                                                      {{u"ALICE", 3}},
                                                      {1, 8, 0, 0}},
                                           FilterCase{"OpponentPattern",
                                                      [](RecordFilter& f) { f.opponent = u"B.*"; },
                                                      {{u"BOB", 3}},
                                                      {1, 0, 1, 1}},
                                           FilterCase{"MinimumGames",
                                                      [](RecordFilter& f) { f.minGames = 5; },
                                                      {{u"ALICE", 2}},
                                                      {10, 0, 0, 0}},
                                           FilterCase{"NarrowerMe",
                                                      [](RecordFilter& f) { f.me = u"ME"; },
                                                      {{u"ALICE", 6}, {u"BOB", 2}, {u"ME2", 1}},
                                                      {1, 0, 0, 2}}),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                             return info.param.name;
                         });

// The list of replays is empty, so the pattern has to be refused even when there is no name to
// match.
TEST(RecordTableTest, PatternThatDoesNotCompileStopsTheTable) {
    IndexedReplays replays;
    RecordFilter filter;
    filter.me = u"(ME";
    RecordTable table;
    EXPECT_EQ(BuildRecordTable(replays, filter, nullptr, table), kRecordPatternError);
}

} // namespace
