/*
 * Runs whole simulation jobs and judges them by their log and by the state they leave. Most tests
 * go through StartJob with real worker threads and wait for all of them before they read anything.
 * Two call RunSetSimulationMain on the test's own thread, which lets them fix a situation that
 * threads would reach only by chance. The fixture's fake clock and fixed seed are shared by every
 * job, and since a job empties the results at its end, one test can run several jobs in a row.
 */
#include "simulation/SetWorkers.h"

#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "platform/Utf8.h"
#include "simulation/SetSimResults.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// A pane that presses the abort button when it first shows a progress line.
class CAbortOnProgressPane : public CMemoryLogPane {
public:
    // Null leaves the pane a plain log; otherwise it points to the job's flag, which the pane does
    // not own.
    std::atomic<int>* abortFlag = nullptr;

protected:
    void OnTextChanged(const std::u16string& text) override {
        if (abortFlag != nullptr && text.find(u"がんばってるよー") != std::u16string::npos) {
            abortFlag->store(1);
        }
    }
};

class SetWorkersTest : public ::testing::Test {
protected:
    SetWorkersTest() {
        job.clock = &clock;
        job.hasFixedSeed = true;
        job.fixedSeed = 20240601;
    }

    // Sets and threads vary by test, while 20 matches per set stay fixed, so the expected match
    // total is always the played sets times 20.
    JobSnapshot Snapshot(int sets, int threads) {
        JobSnapshot snapshot;
        snapshot.sets = sets;
        snapshot.matchesPerSet = 20;
        snapshot.firstTo = 3;
        snapshot.winRate = 45;
        snapshot.multiThread = 1;
        snapshot.threads = threads;
        return snapshot;
    }

    std::string RunJob(const JobSnapshot& snapshot) {
        CMemoryLogPane log;
        EXPECT_EQ(StartJob(job, snapshot, &log, SetSimulationWorkers(results)), 0);
        // The workers write to the local log, so they must have ended before this function
        // returns.
        job.workers.WaitForAll();
        EXPECT_EQ(job.busy, 0);
        EXPECT_EQ(results.lists[0].count, 0u) << "the results are emptied at the end";
        return Utf16ToUtf8(log.GetAllText());
    }

    // The report: everything after the finish line's empty line.
    static std::string ReportOf(const std::string& log) {
        size_t finish = log.find("おわったよー！");
        // Without a finish line or a report this search fails too, and the result is an empty
        // string.
        size_t blank = log.find("\r\n\r\n", finish);
        return blank == std::string::npos ? "" : log.substr(blank + 4);
    }

    // Games, wins and losses of the report's game line, and its match count.
    static void ExpectConsistentTotals(const std::string& report, long long matches) {
        std::smatch games;
        ASSERT_TRUE(std::regex_search(report, games, std::regex("｜(\\d+)本／(\\d+)勝(\\d+)敗")));
        // Games and matches have no draws, so wins and losses must add up to the total; a lost or
        // doubled share would show in the match count.
        EXPECT_EQ(std::stoll(games[1]), std::stoll(games[2]) + std::stoll(games[3]));
        std::smatch played;
        ASSERT_TRUE(
            std::regex_search(report, played, std::regex("｜(\\d+)試合／(\\d+)勝(\\d+)敗")));
        EXPECT_EQ(std::stoll(played[1]), matches);
        EXPECT_EQ(std::stoll(played[2]) + std::stoll(played[3]), matches);
    }

    // Declared before the job and so destroyed after it, because the job keeps a pointer to the
    // clock.
    CFakeClock clock;
    SetSimResults results;
    CWorkData job;
};

// 1003 does not divide by 4: shares of 250 would cover only 1000 sets, so the total of 20060
// matches shows that the other 3 were played as well.
TEST_F(SetWorkersTest, FourWorkersPlayEverySetOnce) {
    std::string log = RunJob(Snapshot(1003, 4));
    EXPECT_EQ(log.rfind("∩（＞ヮ＜）q＜はじめるよー！\r\n", 0), 0u) << log;
    std::string report = ReportOf(log);
    EXPECT_NE(report.find("1セット20試合を、1003セット試行しました"), std::string::npos) << log;
    ExpectConsistentTotals(report, 1003 * 20);
}

// With 3 sets for 8 workers some have nothing to play, and the job must still end with all 60
// matches.
TEST_F(SetWorkersTest, MoreWorkersThanSets) {
    std::string report = ReportOf(RunJob(Snapshot(3, 8)));
    ExpectConsistentTotals(report, 3 * 20);
}

// Only the reports are compared, since they hold no times. One worker draws all games from one
// seed, and a seed one higher must lead to another report.
TEST_F(SetWorkersTest, FixedSeedOnOneWorkerRepeatsTheReport) {
    std::string first = ReportOf(RunJob(Snapshot(2500, 1)));
    std::string second = ReportOf(RunJob(Snapshot(2500, 1)));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    job.fixedSeed += 1;
    EXPECT_NE(ReportOf(RunJob(Snapshot(2500, 1))), first);
}

TEST_F(SetWorkersTest, AbortDuringTheOwnShareGivesNoReport) {
    CAbortOnProgressPane log;
    log.abortFlag = &job.abortRequested;
    clock.SetReadStep(501); // every gate opens
    ASSERT_EQ(StartJob(job, Snapshot(5000, 2), &log, SetSimulationWorkers(results)), 0);
    job.workers.WaitForAll();
    std::string text = Utf16ToUtf8(log.GetAllText());
    // The whole log has to match, so a report after the finish line would fail the test.
    EXPECT_TRUE(std::regex_match(text, std::regex("∩（＞ヮ＜）q＜はじめるよー！\r\n"
                                                  "∩（＞ヮ＜）q＜がんばってるよー！ （0％）\r\n"
                                                  "∩（＞ヮ＜）q＜中止するよー！　\r\n"
                                                  "∩（＞ヮ＜）q＜おわったよー！ （[^）]+）")))
        << text;
    EXPECT_EQ(job.busy, 0);
    EXPECT_EQ(results.MatchesMerged(), 0u);
}

TEST_F(SetWorkersTest, AbortWhileWaitingReportsTheSetsSoFar) {
    CMemoryLogPane log;
    job.logPane = &log;
    // StartJob is not used here, so the test fills in what the main worker reads from the job.
    job.values = Snapshot(10, 2);
    job.threadCount = 2; // the second worker never comes, so the main worker waits
    job.busy = 1;
    // The main worker sleeps only once its own share is done, so the abort comes during the wait.
    // Its share is 10 / 2 = 5 sets, which gives the 5 * 20 matches of the interim report.
    clock.onSleep = [this](int) { job.abortRequested = 1; };
    CWorkThread context(job, 0);
    RunSetSimulationMain(context, results);

    std::string text = Utf16ToUtf8(log.GetAllText());
    EXPECT_NE(text.find("∩（＞ヮ＜）q＜あとちょっとだよー！　\r\n"
                        "∩（＞ヮ＜）q＜中止して暫定結果を出すよー！　\r\n"
                        "∩（＞ヮ＜）q＜おわったよー！ （"),
              std::string::npos)
        << text;
    ExpectConsistentTotals(ReportOf(text), 5 * 20);
    EXPECT_EQ(job.busy, 0);
}

// With pointRunning set, the simulation is one point of a sweep: it clears that flag at its end
// and leaves busy at 1, because the sweep around it is still running.
TEST_F(SetWorkersTest, SweepPointEndsThePointNotTheJob) {
    job.values = Snapshot(10, 1);
    job.busy = 1;
    results.pointRunning = 1;
    CWorkThread context(job, 0);
    RunSetSimulationMain(context, results);
    EXPECT_EQ(results.pointRunning, 0);
    EXPECT_EQ(job.busy, 1);
}

} // namespace
