/*
 * Runs the main worker's wait for the others against a fake clock, whose sleeps move its time on.
 * WaitForOthers polls the given predicate, sleeping between polls, and returns 1 once it holds or
 * 0 on an abort.
 */
#include "jobs/WaitForOthers.h"

#include "jobs/AppendLog.h"
#include "jobs/CWorkThread.h"
#include "support/JobFixture.h"

namespace {

class WaitForOthersTest : public JobFixture {
protected:
    CWorkThread context{job, 0};
};

TEST_F(WaitForOthersTest, NoWaitingLineWhenAllIsMergedAlready) {
    EXPECT_EQ(WaitForOthers(context, [] { return true; }), 1);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(clock.GetSleepCount(), 0);
}

TEST_F(WaitForOthersTest, WaitingLineAnimatesInPlaceEvery500Milliseconds) {
    AppendLog(&pane, u"x", NewLine);
    // Merged after one second of waiting: the line was written at 0 and 500 ms.
    EXPECT_EQ(WaitForOthers(context, [&] { return clock.Tick() >= 1000; }), 1);
    // Two lines were written, so the second face is showing, and x stays because just the waiting
    // line is replaced.
    EXPECT_EQ(Log(), "x\r\n∩（≧ヮ≦）q＜あとちょっとだよー！　");
    EXPECT_EQ(clock.GetSleepCount(), static_cast<int>(1000 / kWaitSlice));
}

TEST_F(WaitForOthersTest, AbortWhileWaitingIsSeenAfterOneSliceAndAnnouncesAProvisionalResult) {
    // Setting the abort inside the first sleep makes the count exact, since this predicate would
    // never end the wait.
    clock.onSleep = [this](int) { job.abortRequested = 1; };
    EXPECT_EQ(WaitForOthers(context, [] { return false; }), 0);
    EXPECT_EQ(clock.GetSleepCount(), 1);
    EXPECT_EQ(Log(), "∩（＞ヮ＜）q＜あとちょっとだよー！　\r\n"
                     "∩（＞ヮ＜）q＜中止して暫定結果を出すよー！　");
}

TEST_F(WaitForOthersTest, CompletionIsReadUnderTheJobLock) {
    WaitForOthers(context, [&] {
        EXPECT_FALSE(job.jobLock.try_lock());
        return true;
    });
}

} // namespace
