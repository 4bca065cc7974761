/*
 * Drives a progress gate with a fake clock and reads back the log pane, checking when a worker may
 * write a progress line and when it must stop. InitGate sets the role, start tick and share; each
 * PassGate call then returns 1 to go on or 0 after an abort.
 */
#include "jobs/ProgressGate.h"

#include "jobs/AppendLog.h"
#include "jobs/JobMessages.h"
#include "support/JobFixture.h"

namespace {

class ProgressGateTest : public JobFixture {
protected:
    ProgressGate gate;
};

TEST_F(ProgressGateTest, StaysClosedFor500Milliseconds) {
    InitGate(gate, true, clock.Tick(), 200);
    clock.Advance(500);
    EXPECT_EQ(PassGate(gate, job, 0), 1);
    EXPECT_EQ(Log(), "");
}

TEST_F(ProgressGateTest, ProgressLineStartsANewLineThenAnimatesInPlace) {
    AppendLog(&pane, u"x", NewLine);
    InitGate(gate, true, clock.Tick(), 200);
    clock.Advance(501);
    // The percentage counts gate.done plus the number passed in: 10 of 200 gives 5, and further
    // down 100 + 50 of 200 gives 75.
    EXPECT_EQ(PassGate(gate, job, 10), 1);
    EXPECT_EQ(Log(), "x\r\n∩（＞ヮ＜）q＜がんばってるよー！ （5％）");

    gate.done = 100;
    clock.Advance(501);
    EXPECT_EQ(PassGate(gate, job, 50), 1);
    EXPECT_EQ(Log(), "x\r\n∩（≧ヮ≦）q＜がんばってるよー！ （75％）");

    clock.Advance(501);
    EXPECT_EQ(PassGate(gate, job, 60), 1);
    EXPECT_EQ(Log(), "x\r\n∩（＞ヮ＜）q＜がんばってるよー！ （80％）");
    EXPECT_EQ(gate.lines, 3);
}

TEST_F(ProgressGateTest, PercentOfALargeShareIsComputedWithoutOverflow) {
    InitGate(gate, true, clock.Tick(), 999999999);
    gate.done = 999000000;
    // 999000999 * 100 does not fit in 32 bits; the true quotient is about 99.9 and is cut to 99.
    clock.Advance(501);
    PassGate(gate, job, 999);
    EXPECT_EQ(Log(), "∩（＞ヮ＜）q＜がんばってるよー！ （99％）");
}

TEST_F(ProgressGateTest, EmptyShareShowsZeroPercent) {
    InitGate(gate, true, clock.Tick(), 0);
    clock.Advance(501);
    PassGate(gate, job, 0);
    EXPECT_EQ(Log(), "∩（＞ヮ＜）q＜がんばってるよー！ （0％）");
}

TEST_F(ProgressGateTest, OpensAcrossTheWrapOfTheTick) {
    clock.SetTick(0xFFFFFF00u);
    InitGate(gate, true, clock.Tick(), 100);
    // 0xFFFFFF00 + 0x200 wraps to 0x100 in 32 bits, yet the elapsed difference is still 512, past
    // the limit of 500.
    clock.Advance(0x200);
    PassGate(gate, job, 1);
    EXPECT_EQ(gate.lines, 1);
}

TEST_F(ProgressGateTest, AbortStopsTheMainWorkerAtItsNextPassWithItsMessage) {
    InitGate(gate, true, clock.Tick(), 100);
    EXPECT_EQ(PassGate(gate, job, 0), 1);
    job.abortRequested = 1;
    EXPECT_EQ(PassGate(gate, job, 0), 0) << "the abort does not wait for the progress interval";
    EXPECT_EQ(Log(), "∩（＞ヮ＜）q＜中止するよー！　");
}

TEST_F(ProgressGateTest, ExtraWorkerChecksTheAbortSilently) {
    // With false the gate writes no line even past the interval, and an abort shows just as the 0
    // returned.
    InitGate(gate, false, clock.Tick(), 100);
    clock.Advance(501);
    EXPECT_EQ(PassGate(gate, job, 5), 1);
    job.abortRequested = 1;
    clock.Advance(501);
    EXPECT_EQ(PassGate(gate, job, 6), 0);
    EXPECT_EQ(Log(), "");
}

} // namespace
