#include "record/RecordVerdict.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct VerdictCase {
    const char* name;
    int games1;
    int games2;
    const char* played;
    bool mine1; // whether each side's name is mine
    bool mine2;
    bool wanted; // whether the opponent is one asked for
    RecordVerdict verdict;
    int mySide;
    const char* asked; // the name tests made, in order: m<side> for mine, w<side> for wanted
};

class RecordVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

// Minimum 5 games, from 2015-02-01 to 2015-02-28. The table and the match list both decide
// through this rule; each test is made only once those before it passed, so a name is matched
// against a pattern no more often than it must be.
TEST_P(RecordVerdictTest, TestsGamesDaysSidesAndOpponentInTurn) {
    const VerdictCase& c = GetParam();
    RecordFilter filter;
    filter.minGames = 5;
    filter.from = "2015-02-01";
    filter.to = "2015-02-28";
    std::string asked;
    const RecordDecision decision = DecideRecordReplay(
        filter, c.played, c.games1, c.games2,
        [&](int side) {
            asked += "m" + std::to_string(side);
            return side == 0 ? c.mine1 : c.mine2;
        },
        [&](int side) {
            asked += "w" + std::to_string(side);
            return c.wanted;
        });
    EXPECT_EQ(decision.verdict, c.verdict);
    if (c.verdict == RecordVerdict::Counts || c.verdict == RecordVerdict::OtherOpponent) {
        EXPECT_EQ(decision.mySide, c.mySide);
        EXPECT_EQ(decision.Mine(3, 2), c.mySide == 0 ? 3 : 2);
        EXPECT_EQ(decision.Theirs(3, 2), c.mySide == 0 ? 2 : 3);
    }
    EXPECT_EQ(asked, c.asked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordVerdictTest,
    ::testing::Values(VerdictCase{"MineFirst", 3, 2, "2015-02-10 12:00:00", true, false, true,
                                  RecordVerdict::Counts, 0, "m0m1w1"},
                      VerdictCase{"MineSecond", 0, 5, "2015-02-10 12:00:00", false, true, true,
                                  RecordVerdict::Counts, 1, "m0m1w0"},
                      VerdictCase{"OneGameShort", 2, 2, "2015-02-10 12:00:00", true, true, true,
                                  RecordVerdict::TooShort, 0, ""},
                      VerdictCase{"DayBeforeTheFirst", 3, 2, "2015-01-31 23:59:59", true, false,
                                  true, RecordVerdict::OutOfRange, 0, ""},
                      VerdictCase{"LastSecondOfTheLastDay", 3, 2, "2015-02-28 23:59:59", true,
                                  false, true, RecordVerdict::Counts, 0, "m0m1w1"},
                      VerdictCase{"DayAfterTheLast", 3, 2, "2015-03-01 00:00:00", true, false, true,
                                  RecordVerdict::OutOfRange, 0, ""},
                      VerdictCase{"BothNamesMine", 3, 2, "2015-02-10 12:00:00", true, true, true,
                                  RecordVerdict::BothSides, 0, "m0m1"},
                      VerdictCase{"NeitherNameMine", 3, 2, "2015-02-10 12:00:00", false, false,
                                  true, RecordVerdict::NeitherSide, 0, "m0m1"},
                      VerdictCase{"OpponentNotAskedFor", 3, 2, "2015-02-10 12:00:00", false, true,
                                  false, RecordVerdict::OtherOpponent, 1, "m0m1w0"}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

} // namespace
