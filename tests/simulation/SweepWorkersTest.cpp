/*
 * Runs whole sweeps and judges them by the complete text they wrote. A sweep goes through the win
 * rates and, within each rate, through the first-to list; each pair is a point that runs as a
 * simulation with its own start line, finish line and report. Tests set the sweep's range in
 * values, call Run and read the points back from the report headers. The job's busy flag covers
 * the sweep as a whole, while pointRunning in the results covers one point, and both must be 0 at
 * the end.
 */
#include "simulation/SweepWorkers.h"

#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "simulation/SetSimResults.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps every text ever added, since the pane itself drops old text of a long
// sweep. Presses the abort button at the first progress line when asked to.
class TranscriptPane : public CMemoryLogPane {
public:
    // The pane keeps a reference to the job, which therefore has to outlive it.
    explicit TranscriptPane(CWorkData& job, bool abortAtProgress = false)
        : job(job), abortAtProgress(abortAtProgress) {}

    // Each text is recorded before the pane takes it, so nothing the pane drops later is missing
    // from the transcript.
    void ReplaceSelection(const char16_t* text) override {
        transcript += text;
        CMemoryLogPane::ReplaceSelection(text);
    }

    std::u16string transcript;

protected:
    // Runs within the change of the text, so the flag is up before the worker that wrote the
    // progress line goes on.
    void OnTextChanged(const std::u16string& text) override {
        if (abortAtProgress && text.find(u"がんばってるよー！") != std::u16string::npos) {
            job.abortRequested.store(1);
        }
    }

private:
    CWorkData& job;
    bool abortAtProgress;
};

using Point = std::pair<int, int>; // win rate in percent, first-to

// Moves at behind the label and the digits, so that a following call reads on from there: from
// "1本の勝率は40％、1試合は5本先取" two calls give 40 and then 5. The label must occur at or after at. Reading
// stops at the first character that is no digit, and without digits the value is 0.
int ReadNumberAfter(const std::u16string& text, size_t& at, const std::u16string& label) {
    at = text.find(label, at) + label.size();
    int value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at] - u'0');
    }
    return value;
}

// The points whose reports appear in the log, in order.
std::vector<Point> ReportedPoints(const std::u16string& log) {
    std::vector<Point> points;
    // The two reads in the loop move at past the header they used, so no report is counted twice.
    // The second label matches only headers without a handicap, and a rate such as 33.5 would be
    // read as 33, so the sweeps checked this way use whole rates and no handicap.
    for (size_t at = log.find(u"1本の勝率は"); at != std::u16string::npos;
         at = log.find(u"1本の勝率は", at)) {
        const int rate = ReadNumberAfter(log, at, u"1本の勝率は");
        const int firstTo = ReadNumberAfter(log, at, u"、1試合は");
        points.emplace_back(rate, firstTo);
    }
    return points;
}

size_t CountOf(const std::u16string& text, const std::u16string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class SweepWorkersTest : public testing::Test {
protected:
    // One set of one match on one thread keeps each point short, as the tests look at the order
    // and number of points and not at the odds.
    SweepWorkersTest() {
        job.clock = &clock;
        job.hasFixedSeed = true;
        job.fixedSeed = 7;
        values.sets = 1;
        values.matchesPerSet = 1;
        values.multiThread = 0;
    }

    // Runs a sweep to its end and returns everything it wrote.
    std::u16string Run(bool abortAtProgress = false) {
        TranscriptPane pane(job, abortAtProgress);
        EXPECT_EQ(StartJob(job, values, &pane, SweepWorkers(results)), 0);
        // The pane is local and the workers write to it, so they must be done before it goes away.
        job.workers.WaitForAll();
        EXPECT_EQ(job.busy.load(), 0);
        EXPECT_EQ(results.pointRunning.load(), 0);
        return pane.transcript;
    }

    CWorkData job;
    CFakeClock clock;
    JobSnapshot values;
    SetSimResults results;
};

// Range and list are left at the snapshot's defaults: ten rates times eight first-to values make
// the 80 points. Two threads are used so that points with a waiting main worker follow one another
// too.
TEST_F(SweepWorkersTest, DefaultsRunEightyPointsRateByRate) {
    values.multiThread = 1;
    values.threads = 2;

    const std::u16string log = Run();
    std::vector<Point> expected;
    for (int rate = 40; rate <= 49; ++rate) {
        for (int firstTo : {5, 10, 15, 20, 30, 50, 100, 500}) {
            expected.emplace_back(rate, firstTo);
        }
    }
    EXPECT_EQ(ReportedPoints(log), expected);
    EXPECT_EQ(CountOf(log, u"∩（＞ヮ＜）q＜はじめるよー！"), 80u);
    EXPECT_EQ(CountOf(log, u"∩（＞ヮ＜）q＜おわったよー！"), 80u);
    EXPECT_EQ(log.rfind(u"∩（＞ヮ＜）q＜連続処理がんばるよー！", 0), 0u);
    // The waiting lines of the two-thread points advance the clock, so only the frame is fixed.
    EXPECT_NE(log.find(u"\r\n\r\n∩（＞ヮ＜）q＜連続処理がおわったよー！ （"), std::u16string::npos);
    // The time in brackets closes the sweep's last line, so no text may come after it.
    EXPECT_EQ(log.back(), u'）');
}

// Both ends of the range belong to it, and expected lists the points in the order in which they
// run.
struct RangeCase {
    int from, to, step;
    const char16_t* list;
    std::vector<Point> expected;
};

class SweepRangeTest : public SweepWorkersTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(SweepRangeTest, RunsEachUsablePointAndEndsNormally) {
    const RangeCase& c = GetParam();
    values.sweepFrom = c.from;
    values.sweepTo = c.to;
    values.sweepStep = c.step;
    values.firstToList = c.list;

    const std::u16string log = Run();
    EXPECT_EQ(ReportedPoints(log), c.expected);
    // The fake clock stands still in these one-thread runs, which makes the time exactly 0
    // seconds. A sweep without a single point ends with the same line.
    const std::u16string end = u"∩（＞ヮ＜）q＜連続処理がおわったよー！ （0秒）";
    // Guards the substr below: with a shorter log the unsigned subtraction would wrap around.
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(log.substr(log.size() - end.size()), end);
}

// The step need not meet the end: from 10 to 30 by 15 gives 10 and 25, and 40 is past the end. A
// start above the end gives no points.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SweepRangeTest,
    testing::Values(RangeCase{50, 50, 1, u"3,7", {{50, 3}, {50, 7}}},
                    RangeCase{10, 30, 15, u"7", {{10, 7}, {25, 7}}},
                    RangeCase{0, 100, 99, u"1", {{0, 1}, {99, 1}}},
                    RangeCase{20, 20, 1, u"abc,5x,-5,4,", {{20, 4}}},
                    RangeCase{20, 20, 1, u"0", {{20, 1}}}, // raised to 1 like the page's field
                    RangeCase{20, 20, 1, u"", {}}, RangeCase{20, 20, 1, u",x,-1", {}},
                    RangeCase{60, 40, 1, u"5,10", {}}));

TEST_F(SweepWorkersTest, FixedTotalDerivesEachPointsSetCount) {
    values.fixedTotal = 1;
    values.totalMillions = 1;
    values.matchesPerSet = 2000;
    values.sweepFrom = values.sweepTo = 50;
    // The larger value comes first, so the order of the reports also shows that the list is not
    // sorted.
    values.firstToList = u"500,1";

    const std::u16string log = Run();
    // 1,000,000 / 500 / 2000 = 1 set, then 1,000,000 / 1 / 2000 = 500 sets.
    const size_t first = log.find(u"1セット2000試合を、1セット試行しました");
    const size_t second = log.find(u"1セット2000試合を、500セット試行しました");
    ASSERT_NE(first, std::u16string::npos);
    ASSERT_NE(second, std::u16string::npos);
    EXPECT_LT(first, second);
    // With first-to 1 each match is one game, so 500 * 2000 reaches the total of 1,000,000
    // exactly.
    EXPECT_NE(log.find(u"｜1000000本／"), std::u16string::npos)
        << "500 sets of 2000 one-game matches";
}

// 100,000,000 / 500 = 200,000 games per side of the goal are fewer than the 999,999,999 matches of
// one set, which leaves 0 sets. The point is not skipped but reports an empty run.
TEST_F(SweepWorkersTest, FixedTotalBelowOneSetRunsAPointOfNoSets) {
    values.fixedTotal = 1;
    values.totalMillions = 100;
    values.matchesPerSet = 999999999;
    values.sweepFrom = values.sweepTo = 50;
    values.firstToList = u"500";

    const std::u16string log = Run();
    EXPECT_NE(log.find(u"1本の勝率は50％、1試合は500本先取。1セット999999999試合"
                       u"を、0セット試行しました\r\n"
                       u"｜\r\n"
                       u"｜0本／0勝0敗／1本ごとの勝率：0.000000％\r\n"),
              std::u16string::npos);
}

// Two rates and two first-to values plan four points, yet only one start line may appear: the
// abort ends the running point and no further one begins. The sweep then closes with its abort
// line in place of the normal end.
TEST_F(SweepWorkersTest, AbortInAPointEndsTheSweepAfterThatPoint) {
    clock.SetReadStep(501); // every gate opens
    values.sets = 3;
    values.sweepFrom = 40;
    values.sweepTo = 41;
    values.firstToList = u"5,10";

    const std::u16string log = Run(true);
    EXPECT_EQ(CountOf(log, u"∩（＞ヮ＜）q＜はじめるよー！"), 1u);
    EXPECT_EQ(CountOf(log, u"∩（＞ヮ＜）q＜中止するよー！　"), 1u);
    EXPECT_EQ(CountOf(log, u"1本の勝率は"), 0u) << "a point stopped in its own share has no report";
    EXPECT_NE(log.find(u"\r\n\r\n∩（＞ヮ＜）q＜連続処理も中止したよー！ （"), std::u16string::npos);
    EXPECT_EQ(log.find(u"連続処理がおわったよー"), std::u16string::npos);
}

} // namespace
