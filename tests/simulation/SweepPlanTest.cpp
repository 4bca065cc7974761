/*
 * Checks the two calculations that plan a sweep before any game is played: reading the list of
 * first-to values from text, and finding how many sets a point needs to reach a fixed total of
 * games. Both are plain functions of their arguments, so tables of cases are enough.
 */
#include "simulation/SweepPlan.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FirstToListCase {
    const char16_t* list;
    std::vector<int32_t> expected;
};

class SweepFirstToListTest : public testing::TestWithParam<FirstToListCase> {};

TEST_P(SweepFirstToListTest, KeepsUsableItemsInListOrder) {
    EXPECT_EQ(ReadSweepFirstTos(GetParam().list), GetParam().expected);
}

// Items that are not whole numbers, negative ones and empty ones are dropped without ending the
// list, while 0 is kept and raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, SweepFirstToListTest,
    testing::Values(FirstToListCase{u"5,10,15,20,30,50,100,500", {5, 10, 15, 20, 30, 50, 100, 500}},
                    FirstToListCase{u"abc,5x,-5,7", {7}}, FirstToListCase{u"", {}},
                    FirstToListCase{u",,,", {}}, FirstToListCase{u"3,,1000,", {3, 1000}},
                    FirstToListCase{u"0,2", {1, 2}}, FirstToListCase{u"x,-1,ten", {}}));

struct SetCountCase {
    int32_t totalMillions;
    int32_t firstTo;
    int32_t matchesPerSet;
    int32_t expected;
};

// The count is totalMillions * 1,000,000 / firstTo / matchesPerSet, each division rounded down:
// 100,000,000 / 500 = 200,000, and / 200 = 1000.
TEST(SweepPointSetCountTest, FixedTotalDividedByFirstToAndMatches) {
    const SetCountCase cases[] = {
        {100, 500, 200, 1000},       // the sweep example
        {100, 500, 999999999, 0},    // fewer games than one set: a point of no sets
        {100, 10, 200, 50000},       // the page's defaults
        {3000, 7, 1, 428571428},     // 3e9 exceeds 32 bits before the divisions
        {999999999, 1, 1, 999999999} // limited to the largest set count
    };
    for (const SetCountCase& c : cases) {
        EXPECT_EQ(SweepPointSetCount(c.totalMillions, c.firstTo, c.matchesPerSet), c.expected)
            << c.totalMillions << "M / " << c.firstTo << " / " << c.matchesPerSet;
    }
}

} // namespace
