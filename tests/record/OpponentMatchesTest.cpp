/*
 * Checks the list of single matches behind a line of the record table, and the grouping of such a
 * list by month. The fixture's run fills the index file, then the test opens that index itself and
 * loads matches with a filter that may differ from the run's. With an opponent's name the list
 * holds that opponent's matches; with a null pointer it holds what the table's total counts. The
 * month tests need no index and build their matches by hand.
 */
#include "record/OpponentMatches.h"

#include "platform/Utf8.h"
#include "record/OpponentMonths.h"
#include "record/RecordFilter.h"
#include "record/RecordTable.h"
#include "record/ReplayIndex.h"
#include "support/RecordFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ExpectedMatch {
    std::string played;
    int myGames;
    int theirGames;
    std::string path; // relative to the tree
};

struct MatchCase {
    const char* name;
    std::u16string opponent;
    // A plain function pointer, so the lambdas in the cases cannot capture. It changes a filter
    // that starts out as MyFilter, the one the run used.
    void (*change)(RecordFilter&);
    bool recursive;
    std::vector<ExpectedMatch> matches;
};

class OpponentMatchesTest : public ::testing::TestWithParam<MatchCase> {};

const std::vector<ExpectedMatch> kAllAlice = {
    {"2015-01-01 12:00:00", 3, 1, "a1.prd"}, {"2015-02-01 12:00:00", 2, 3, "a2.prd"},
    {"2015-03-01 12:00:00", 3, 0, "a3.prd"}, {"2015-04-01 12:00:00", 2, 2, "sub/a4.prd"},
    {"2015-05-01 12:00:00", 3, 2, "a5.prd"}, {"2015-06-01 12:00:00", 3, 1, "sub/a6.prd"},
};

// The tree is deleted before the matches are read: the list comes from the index alone.
TEST_P(OpponentMatchesTest, ListsTheMatchesTheTableCountsWithTheirPaths) {
    const MatchCase& test = GetParam();
    RecordFixture fixture;
    fixture.WriteTree();
    const std::string log = fixture.Run(RecordFixture::MyFilter());
    ASSERT_TRUE(fixture.outcome.tableReady) << log;
    // The expected paths are appended straight to this text, so it has to end with the separator.
    const std::string tree = fixture.TreePath("");
    std::filesystem::remove_all(tree);

    CReplayIndex index;
    std::u16string note;
    ASSERT_EQ(index.Open(fixture.IndexPath(), note), 0);
    RecordFilter filter = RecordFixture::MyFilter();
    test.change(filter);
    std::vector<OpponentMatch> matches;
    // The filter is applied while loading, so the index written by one run serves the changed
    // filters of these cases as well.
    ASSERT_EQ(LoadOpponentMatches(index.Database(), Utf8ToUtf16(fixture.TreePath("")),
                                  test.recursive, filter, &test.opponent, nullptr, matches),
              0);

    // Has to stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(matches.size(), test.matches.size());
    for (size_t i = 0; i < matches.size(); ++i) {
        SCOPED_TRACE(test.matches[i].path);
        EXPECT_EQ(matches[i].played, test.matches[i].played);
        EXPECT_EQ(matches[i].myGames, test.matches[i].myGames);
        EXPECT_EQ(matches[i].theirGames, test.matches[i].theirGames);
        EXPECT_EQ(matches[i].opponent, test.opponent);
        EXPECT_EQ(Utf16ToUtf8(matches[i].path), tree + test.matches[i].path);
    }
}

// MinimumGames keeps a2 and a5, whose 2 + 3 and 3 + 2 games reach 5, while the other four have 3
// or 4. OnlyTheFolderItself loses a4 and a6, which lie in sub. In OpponentFilterPlaysNoPart the
// filter asks for BOB and ALICE's list stays whole, because a named opponent takes the place of
// that pattern.
INSTANTIATE_TEST_SUITE_P(
    Filters, OpponentMatchesTest,
    ::testing::Values(MatchCase{"AllOfAlice", u"ALICE", [](RecordFilter&) {}, true, kAllAlice},
                      MatchCase{"OpponentFilterPlaysNoPart", u"ALICE",
                                [](RecordFilter& f) { f.opponent = u"BOB"; }, true, kAllAlice},
                      MatchCase{"DatesAreInclusive",
                                u"ALICE",
                                [](RecordFilter& f) {
                                    f.from = "2015-02-01";
                                    // a3 was played at noon on this day. Compared as plain text,
                                    // "2015-03-01 12:00:00" sorts after "2015-03-01", so the upper
                                    // bound has to cover the whole day.
                                    f.to = "2015-03-01";
                                },
                                true,
                                {kAllAlice[1], kAllAlice[2]}},
                      MatchCase{"MinimumGames",
                                u"ALICE",
                                [](RecordFilter& f) { f.minGames = 5; },
                                true,
                                {kAllAlice[1], kAllAlice[4]}},
                      MatchCase{"OnlyTheFolderItself",
                                u"ALICE",
                                [](RecordFilter&) {},
                                false,
                                {kAllAlice[0], kAllAlice[1], kAllAlice[2], kAllAlice[4]}},
                      // b3 has me as ME2: only my pattern decides which side is mine.
                      MatchCase{"MySecondName",
                                u"BOB",
                                [](RecordFilter&) {},
                                true,
                                {{"2016-01-01 12:00:00", 0, 3, "b1.prd"},
                                 {"2016-01-02 12:00:00", 0, 3, "sub/deep/b2.prd"},
                                 {"2016-01-03 12:00:00", 3, 1, "b3.prd"}}},
                      MatchCase{"NameIsWholeNotPart", u"ALIC", [](RecordFilter&) {}, true, {}},
                      // ME2 is also mine: a replay of ME against ME2 has no opponent.
                      MatchCase{"BothSidesMine", u"ME2", [](RecordFilter&) {}, true, {}},
                      MatchCase{"NotInMyReplays", u"DAVE", [](RecordFilter&) {}, true, {}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

// Nothing is scanned first and the folder does not exist, so the error has to come from the
// pattern itself and not from a name it is tried on.
TEST(OpponentMatchesTest, PatternThatDoesNotCompileIsRefused) {
    RecordFixture fixture;
    CReplayIndex index;
    std::u16string note;
    ASSERT_EQ(index.Open(fixture.IndexPath(), note), 0);
    RecordFilter filter;
    filter.me = u"ME(";
    std::vector<OpponentMatch> matches;
    const std::u16string alice = u"ALICE";
    EXPECT_EQ(
        LoadOpponentMatches(index.Database(), u"/nowhere", true, filter, &alice, nullptr, matches),
        kRecordPatternError);
    // My pattern is made valid again so that the error can come from the opponent pattern alone.
    // That pattern counts here because no opponent is named.
    filter.me = u"ME";
    filter.opponent = u"[";
    EXPECT_EQ(
        LoadOpponentMatches(index.Database(), u"/nowhere", true, filter, nullptr, nullptr, matches),
        kRecordPatternError);
}

// Without an opponent the list is the table's total: every opponent's matches, the opponent
// filter applied, in the order played across opponents.
TEST(OpponentMatchesTest, EveryOpponentMakesTheTotal) {
    RecordFixture fixture;
    fixture.WriteTree();
    const std::u16string tree = Utf8ToUtf16(fixture.TreePath(""));
    // The empty pattern lets both opponents through: 9 matches, 19 games won and 16 lost.
    // BOB|CAROL leaves BOB's 3 matches with 3 won and 7 lost, as CAROL's one replay is against
    // DAVE.
    for (const std::u16string& wanted : {std::u16string(), std::u16string(u"BOB|CAROL")}) {
        RecordFilter filter = RecordFixture::MyFilter();
        filter.opponent = wanted;
        const std::string log = fixture.Run(filter);
        ASSERT_TRUE(fixture.outcome.tableReady) << log;
        const OpponentLine& total = fixture.outcome.table.total;

        // Declared inside the loop, after Run, so that this index object is gone before the next
        // round's run works on the same file.
        CReplayIndex index;
        std::u16string note;
        ASSERT_EQ(index.Open(fixture.IndexPath(), note), 0);
        std::vector<OpponentMatch> matches;
        ASSERT_EQ(
            LoadOpponentMatches(index.Database(), tree, true, filter, nullptr, nullptr, matches),
            0);
        // Besides comparing the counts this protects front() and back() below: both patterns give
        // a total above zero, so the list is not empty once this holds.
        ASSERT_EQ(static_cast<int>(matches.size()), total.matches) << Utf16ToUtf8(wanted);
        long long won = 0;
        long long lost = 0;
        for (size_t i = 0; i < matches.size(); ++i) {
            won += matches[i].myGames;
            lost += matches[i].theirGames;
            if (i > 0) {
                // Text comparison gives the order in time because the fields run from year to
                // second with fixed widths. Equal times are allowed.
                EXPECT_LE(matches[i - 1].played, matches[i].played);
            }
            if (!wanted.empty()) {
                EXPECT_TRUE(matches[i].opponent == u"BOB" || matches[i].opponent == u"CAROL");
            }
        }
        EXPECT_EQ(won, total.gamesWon);
        EXPECT_EQ(lost, total.gamesLost);
        // The first ten characters are the day: "2015-01-01 12:00:00" gives "2015-01-01".
        EXPECT_EQ(matches.front().played.substr(0, 10), total.firstDay);
        EXPECT_EQ(matches.back().played.substr(0, 10), total.lastDay);
    }
}

// Leaves opponent and path unset, since the month tests compare dates and games alone.
OpponentMatch Match(const char* played, int mine, int theirs) {
    OpponentMatch match;
    match.played = played;
    match.myGames = mine;
    match.theirGames = theirs;
    return match;
}

// The first two matches add up to 5 won and 3 lost, a rate of 5 / 8 = 0.625. The last second of
// January and the first of March fall on their own sides of the month's edge, and February,
// without a match, gets no entry: five matches make four months.
TEST(OpponentMonthsTest, GroupsGamesByMonthWithHandComputedIntervals) {
    const std::vector<OpponentMatch> matches = {
        Match("2026-01-05 10:00:00", 3, 1), Match("2026-01-31 23:59:59", 2, 2),
        Match("2026-03-01 00:00:00", 3, 0), Match("2026-04-10 12:00:00", 0, 3),
        Match("2026-05-10 12:00:00", 0, 0),
    };
    const std::vector<MonthRecord> months = GroupByMonth(matches);
    ASSERT_EQ(months.size(), 4u);
    const struct {
        const char* month;
        int matches;
        long long won, lost;
        long double rate, low, high;
    } expected[] = {
        {"2026-01", 2, 5, 3, 0.625L, 0.305742394602627L, 0.863155714176403L},
        {"2026-03", 1, 3, 0, 1.0L, 0.438502968244955L, 1.0L},
        {"2026-04", 1, 0, 3, 0.0L, 0.0L, 0.561497031755045L},
        // A month of drawn nothing-nothing replays still has its match, but no rate.
        {"2026-05", 1, 0, 0, 0.0L, 0.0L, 1.0L},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].month);
        EXPECT_EQ(months[i].month, expected[i].month);
        EXPECT_EQ(months[i].matches, expected[i].matches);
        EXPECT_EQ(months[i].gamesWon, expected[i].won);
        EXPECT_EQ(months[i].gamesLost, expected[i].lost);
        // EXPECT_NEAR works on doubles, so the long double results are narrowed on purpose. The
        // tolerance of 1e-12 still demands far more digits than the sheet's two decimals.
        EXPECT_NEAR(static_cast<double>(months[i].gameWinRate),
                    static_cast<double>(expected[i].rate), 1e-12);
        EXPECT_NEAR(static_cast<double>(months[i].interval.low),
                    static_cast<double>(expected[i].low), 1e-12);
        EXPECT_NEAR(static_cast<double>(months[i].interval.high),
                    static_cast<double>(expected[i].high), 1e-12);
    }
}

} // namespace
