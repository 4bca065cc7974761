/*
 * Checks the text of the report that BuildSetReport makes from merged results. Sets with chosen
 * values are merged through MergeSet, the same way in which a simulation delivers them, and the
 * run's settings are put straight into the results. Full texts are compared for a plain run and an
 * empty run; the other tests look only for the lines that their case changes.
 */
#include "simulation/SetReport.h"

#include "foundation/CCharW.h"
#include "platform/Utf8.h"
#include "simulation/SetSimResults.h"

#include <gtest/gtest.h>

namespace {

// Expects ten values in the order of SetValues: won and lost for games, matches, sweeps, longest
// game streak and longest match streak. The copy does not check the length, so a longer list would
// write past the array. No detail lines are passed.
void AddSet(SetSimResults& results, std::initializer_list<int64_t> values) {
    SetValues set;
    std::copy(values.begin(), values.end(), set.values);
    results.MergeSet(set, nullptr);
}

// Two sets of four matches.
void FillTwoSets(SetSimResults& r, double winRate, int firstTo, int mode, int amount) {
    // Totals add up over the sets, records take the larger value and averages divide by the number
    // of sets: 100 + 60 = 160 won games, a longest winning streak of 7, and (7 + 4) / 2 = 5.5 as
    // its average.
    AddSet(r, {100, 50, 3, 1, 1, 0, 7, 3, 2, 1});
    AddSet(r, {60, 90, 1, 3, 0, 1, 4, 6, 1, 2});
    r.winRate = winRate;
    r.firstTo = firstTo;
    r.matchesPerSet = 4;
    r.sets = 2;
    r.handicapMode = mode;
    r.handicapAmount = amount;
}

std::string Report(const SetSimResults& results) {
    CCharW text;
    BuildSetReport(results, text);
    return Utf16ToUtf8(text.GetText());
}

TEST(SetReportTest, ReportWithoutHandicap) {
    SetSimResults r;
    // The amount of 3 is given with mode 0 and must leave no trace in the text. One sweep in 8
    // matches gives the 12.5 percent.
    FillTwoSets(r, 33, 10, 0, 3);
    EXPECT_EQ(Report(r),
              "1本の勝率は33％、1試合は10本先取。1セット4試合を、2セット試行しました\r\n"
              "｜\r\n"
              "｜300本／160勝140敗／1本ごとの勝率：53.333333％\r\n"
              "｜8試合／4勝4敗／1試合（10本先取）ごとの勝率：50.000000％\r\n"
              "｜\r\n"
              "├10タテした試合：1（タテ勝ち率：12.500000％）\r\n"
              "├10タテされた試合：1（タテ負け率：12.500000％）\r\n"
              "｜\r\n"
              "├1本単位の最長連勝記録：7／1本単位の最長連敗記録：6\r\n"
              "├各セットの最長連勝の平均：5.500000／各セットの最長連敗の平均：4.500000\r\n"
              "｜\r\n"
              "├試合単位の最長連勝記録：2／試合単位の最長連敗記録：2\r\n"
              "└各セットの最長連勝の平均：1.500000／各セットの最長連敗の平均：1.500000");
}

// Mode 1 lowers the number of losses that end a match to 10 - 3 = 7, and mode 2 does the same for
// the wins. Each sweep line names the goal of the side that swept, so the 7 changes lines with the
// mode.
TEST(SetReportTest, HandicapChangesTheHeaderAndTheSweepLines) {
    const struct {
        double winRate;
        int mode;
        const char* header;
        const char* matchLine;
        const char* sweeps;
    } kCases[] = {
        {33.5, 1,
         "1本の勝率は33.5％。1試合は、10本取れば勝ち、7本取られたら負け\r\n"
         "1セット4試合を、2セット試行しました\r\n",
         "｜8試合／4勝4敗／1試合ごとの勝率：50.000000％\r\n",
         "├10タテした試合：1（タテ勝ち率：12.500000％）\r\n"
         "├7タテされた試合：1（タテ負け率：12.500000％）\r\n"},
        {100, 2,
         "1本の勝率は100％。1試合は、7本取れば勝ち、10本取られたら負け\r\n"
         "1セット4試合を、2セット試行しました\r\n",
         "｜8試合／4勝4敗／1試合ごとの勝率：50.000000％\r\n",
         "├7タテした試合：1（タテ勝ち率：12.500000％）\r\n"
         "├10タテされた試合：1（タテ負け率：12.500000％）\r\n"},
    };
    for (const auto& c : kCases) {
        SetSimResults r;
        FillTwoSets(r, c.winRate, 10, c.mode, 3);
        std::string report = Report(r);
        // Searching backwards from position 0 finds the header only at the very start of the
        // report.
        EXPECT_EQ(report.rfind(c.header, 0), 0u) << report;
        EXPECT_NE(report.find(c.matchLine), std::string::npos) << report;
        EXPECT_NE(report.find(c.sweeps), std::string::npos) << report;
    }
}

// With nothing merged the rates are 0 instead of a division by zero, the records keep -1 as the
// sign of no set, and both sweep lines are left out.
TEST(SetReportTest, EmptyRunHasNoSweepsAndNeutralStreaks) {
    SetSimResults r;
    r.winRate = 0;
    r.firstTo = 5;
    r.matchesPerSet = 200;
    r.sets = 0;
    EXPECT_EQ(Report(r),
              "1本の勝率は0％、1試合は5本先取。1セット200試合を、0セット試行しました\r\n"
              "｜\r\n"
              "｜0本／0勝0敗／1本ごとの勝率：0.000000％\r\n"
              "｜0試合／0勝0敗／1試合（5本先取）ごとの勝率：0.000000％\r\n"
              "｜\r\n"
              "├1本単位の最長連勝記録：-1／1本単位の最長連敗記録：-1\r\n"
              "├各セットの最長連勝の平均：0.000000／各セットの最長連敗の平均：0.000000\r\n"
              "｜\r\n"
              "├試合単位の最長連勝記録：-1／試合単位の最長連敗記録：-1\r\n"
              "└各セットの最長連勝の平均：0.000000／各セットの最長連敗の平均：0.000000");
}

TEST(SetReportTest, CountsBeyondThirtyTwoBitsPrintWhole) {
    SetSimResults r;
    r.firstTo = 10;
    // 5,000,000,000 is above the 4,294,967,295 that fits 32 bits, so a cut anywhere between
    // merging and printing would change the digits.
    AddSet(r, {5000000000, 0, 500000000, 0, 500000000, 0, 5000000000, 0, 500000000, 0});
    std::string report = Report(r);
    EXPECT_NE(report.find("｜5000000000本／5000000000勝0敗"), std::string::npos) << report;
    EXPECT_NE(report.find("1本単位の最長連勝記録：5000000000／"), std::string::npos) << report;
}

} // namespace
