/*
 * Checks the start and finish messages of a job as they appear in its log, with a test clock that
 * is moved by hand to give exact elapsed times.
 */
#include "jobs/JobMessages.h"

#include "jobs/AppendLog.h"
#include "jobs/CWorkThread.h"
#include "support/JobFixture.h"

namespace {

struct ElapsedCase {
    uint32_t milliseconds;
    const char* line;
};

// Hundredths are cut, not rounded, and left out when zero: 9 ms shows 0 seconds, 123450 ms shows 2
// minutes, 3 seconds and 45. Zero minutes are shown once there are hours.
const ElapsedCase kElapsed[] = {
    {0, "∩（＞ヮ＜）q＜おわったよー！ （0秒）"},
    {9, "∩（＞ヮ＜）q＜おわったよー！ （0秒）"},
    {500, "∩（＞ヮ＜）q＜おわったよー！ （0秒50）"},
    {123450, "∩（＞ヮ＜）q＜おわったよー！ （2分3秒45）"},
    {3601000, "∩（＞ヮ＜）q＜おわったよー！ （1時間0分1秒）"},
};

class JobMessagesTest : public JobFixture {};

TEST_F(JobMessagesTest, FinishLineCarriesTheElapsedTime) {
    for (const ElapsedCase& c : kElapsed) {
        CMemoryLogPane log;
        job.logPane = &log;
        CWorkThread context(job, 0);
        // The tick wraps after 16 ms: 500 ms later it stands at 484, and unsigned subtraction
        // still gives 500.
        clock.SetTick(0xFFFFFFF0u); // the elapsed time survives the wrap of the tick
        WriteStartMessage(context);
        clock.Advance(c.milliseconds);
        WriteFinishMessage(context);
        EXPECT_EQ(Utf8(log.GetAllText()), std::string("∩（＞ヮ＜）q＜はじめるよー！\r\n") + c.line);
    }
}

TEST_F(JobMessagesTest, StartMessageFollowsAnEmptyLine) {
    AppendLog(&pane, u"x", NewLine);
    CWorkThread context(job, 0);
    WriteStartMessage(context);
    EXPECT_EQ(Log(), "x\r\n\r\n∩（＞ヮ＜）q＜はじめるよー！");
}

} // namespace
