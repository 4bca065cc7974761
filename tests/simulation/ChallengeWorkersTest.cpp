/*
 * Runs whole challenger jobs through StartJob and checks the text they leave in a memory log pane
 * and, in one test, in a result file. The fixture owns the job, fake clock, settings and results,
 * so a test fills in values first and then calls Run, which blocks until the workers are done and
 * returns the log. Settings left alone keep their JobSnapshot defaults. Two tests abort from
 * within: a pane watches its own text and stores the abort request when a certain line appears.
 */
#include "simulation/ChallengeWorkers.h"

#include "common/TempFolder.h"
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "simulation/ChallengerResults.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>
#include <string>

namespace {

// Presses the abort button as soon as the first progress line shows.
class AbortAtFirstProgressPane : public CMemoryLogPane {
public:
    explicit AbortAtFirstProgressPane(CWorkData& job) : job(job) {}

protected:
    void OnTextChanged(const std::u16string& text) override {
        if (text.find(u"がんばってるよー！") != std::u16string::npos) {
            job.abortRequested.store(1);
        }
    }

private:
    CWorkData& job;
};

class ChallengeWorkersTest : public testing::Test {
protected:
    ChallengeWorkersTest() {
        job.clock = &clock;
        job.hasFixedSeed = true;
        job.fixedSeed = 12345;
        values.multiThread = 0;
    }

    // Runs a challenger job to its end and returns the log.
    std::u16string Run(CMemoryLogPane& pane) {
        // The log is complete only after WaitForAll. The same results object serves a second run
        // in some tests, so worlds left in it would be counted again.
        EXPECT_EQ(StartJob(job, values, &pane, ChallengerWorkers(results)), 0);
        job.workers.WaitForAll();
        EXPECT_EQ(job.busy.load(), 0);
        EXPECT_EQ(results.WorldsMerged(), 0u) << "results are emptied for the next run";
        return pane.GetAllText();
    }
    std::u16string Run() {
        CMemoryLogPane pane;
        return Run(pane);
    }

    CWorkData job;
    CFakeClock clock;
    JobSnapshot values;
    ChallengerResults results;
};

bool Contains(const std::u16string& text, const std::u16string& part) {
    return text.find(part) != std::u16string::npos;
}

TEST_F(ChallengeWorkersTest, OneWorldAtFullRateWinsItsFirstChallenge) {
    values.winRate = 100;
    values.firstTo = 10;
    values.challengesPerWeek = 1;
    values.weeks = 1;
    values.parallelWorlds = 1;

    // At 100 % a first-to-10 match ends after 10 games without a loss, so one world gives 10
    // games, 1 match and a win in week 1.
    EXPECT_EQ(Run(), u"∩（＞ヮ＜）q＜はじめるよー！\r\n"
                     u"∩（＞ヮ＜）q＜おわったよー！ （0秒）\r\n"
                     u"\r\n"
                     u"1個の平行世界で、ケルナがルペリさんに挑戦しました（週1回／1週／10"
                     u"0％／10先）\r\n"
                     u"｜\r\n"
                     u"｜1週間で、100％のルペリさんがアイドルデビューしています\r\n"
                     u"｜\r\n"
                     u"├すべての平行世界で、ルペリさんがアイドルデビューしました\r\n"
                     u"├ルペリさんのアイドルデビュー率：100.000000％\r\n"
                     u"｜\r\n"
                     u"├最短の勝利：1回目の挑戦（1週目）でルペリさんに勝利\r\n"
                     u"├最長の勝利：1回目の挑戦（1週目）でルペリさんに勝利\r\n"
                     u"├勝利時平均：1回目の挑戦（1週目）でルペリさんに勝利\r\n"
                     u"｜\r\n"
                     u"├全平行世界総本数：10本／10勝0敗／勝率100.000000％\r\n"
                     u"└全平行世界試合数：1試合／1勝0敗／勝率100.000000％");
}

TEST_F(ChallengeWorkersTest, EveryWorldOfEveryThreadIsMergedOnce) {
    // 25003 worlds on 4 threads: shares of 6250 and 6253, the main worker's
    // crossing no chunk border and a run larger than one chunk of 10000 in total.
    values.multiThread = 1;
    values.threads = 4;
    values.winRate = 0;
    values.firstTo = 1;
    values.challengesPerWeek = 2;
    values.weeks = 3;
    values.parallelWorlds = 25003;
    values.challengerName = u"トルっちゃん";

    const std::u16string log = Run();
    // Each world loses 2 x 3 = 6 challenges, and first to 1 makes each a single game: 25003 x 6 =
    // 150018 for games and matches alike. One world dropped or merged twice would move both totals
    // by 6.
    EXPECT_TRUE(Contains(log,
                         u"├0個の平行世界で、ルペリさんがアイドルデビューしました\r\n"
                         u"｜（25003個の平行世界のトルっちゃんは、6回の挑戦であきらめました）\r\n"
                         u"├ルペリさんのアイドルデビュー率：0.000000％\r\n"
                         u"｜\r\n"
                         u"├全平行世界総本数：150018本／0勝150018敗／勝率0.000000％\r\n"
                         u"└全平行世界試合数：150018試合／0勝150018敗／勝率0.000000％"));
}

TEST_F(ChallengeWorkersTest, FixedSeedGivesTheSameReportOnSeveralThreads) {
    values.multiThread = 1;
    values.threads = 3;
    values.winRate = 33;
    values.firstTo = 3;
    values.parallelWorlds = 30001;

    const std::u16string header = u"30001個の平行世界で、ケルナがルペリさんに挑戦"
                                  u"しました（週7回／52週／33％／3先）";
    const std::u16string first = Run();
    const std::u16string second = Run();
    ASSERT_TRUE(Contains(first, header));
    ASSERT_TRUE(Contains(second, header));
    // Only the text from the header on is compared, because the progress lines before it may
    // differ with thread timing.
    EXPECT_EQ(first.substr(first.find(header)), second.substr(second.find(header)));
}

TEST_F(ChallengeWorkersTest, AbortInTheOwnShareGivesNoReport) {
    clock.SetReadStep(501); // every gate opens
    // At rate 0 no win ends the world early, so 1000 x 1000 = 1,000,000 challenges lie ahead when
    // the abort arrives.
    values.winRate = 0;
    values.challengesPerWeek = 1000;
    values.weeks = 1000;
    values.parallelWorlds = 1;
    AbortAtFirstProgressPane pane(job);

    const std::u16string log = Run(pane);
    // rfind with position 0 can match only at the start of the log. The expected text stops before
    // the elapsed seconds.
    EXPECT_EQ(log.rfind(u"∩（＞ヮ＜）q＜はじめるよー！\r\n"
                        u"∩（＞ヮ＜）q＜がんばってるよー！ （0％）\r\n"
                        u"∩（＞ヮ＜）q＜中止するよー！　\r\n"
                        u"∩（＞ヮ＜）q＜おわったよー！ （",
                        0),
              0u);
    EXPECT_FALSE(Contains(log, u"平行世界"));
}

// The main worker finishes its share while the extra worker has not even started: the launcher
// is held in its 1 ms pause between the two until the waiting line shows, and that line presses
// the abort button.
class AbortWhileWaitingPane : public CMemoryLogPane {
public:
    explicit AbortWhileWaitingPane(CWorkData& job) : job(job) {}

    // Called on the launcher's thread while the main worker writes to the pane. If the press came
    // before the wait, the predicate is already true and the call returns at once.
    void WaitForAbort() {
        std::unique_lock lock(mutex);
        pressed.wait(lock, [this] { return aborted; });
    }

protected:
    void OnTextChanged(const std::u16string& text) override {
        if (text.find(u"あとちょっとだよー！") != std::u16string::npos) {
            // The request is stored before aborted is set, so the launcher, once released, starts
            // the extra worker with the abort already visible.
            job.abortRequested.store(1);
            std::lock_guard lock(mutex);
            aborted = true;
            pressed.notify_all();
        }
    }

private:
    CWorkData& job;
    std::mutex mutex;
    std::condition_variable pressed;
    bool aborted = false;
};

TEST_F(ChallengeWorkersTest, AbortWhileWaitingGivesAProvisionalReport) {
    clock.SetReadStep(501); // every gate opens, so the extra worker stops at its first one
    AbortWhileWaitingPane pane(job);
    // The handler refers to pane, which must therefore outlive the run; Run returns only after
    // WaitForAll.
    clock.onSleep = [&pane](int sleeps) {
        if (sleeps == 1) {
            pane.WaitForAbort();
        }
    };
    values.multiThread = 1;
    values.threads = 2;
    values.winRate = 0;
    // Each world is 10000 games, more than any engine plays between two gates.
    values.challengesPerWeek = 1000;
    values.weeks = 1;
    values.parallelWorlds = 2;

    const std::u16string log = Run(pane);
    EXPECT_NE(log.find(u"∩（＞ヮ＜）q＜あとちょっとだよー！　\r\n"
                       u"∩（＞ヮ＜）q＜中止して暫定結果を出すよー！　\r\n"
                       u"∩（＞ヮ＜）q＜おわったよー！ （"),
              std::u16string::npos);
    // Only the main worker's world was merged; the other counts among those that gave up.
    EXPECT_NE(log.find(u"├0個の平行世界で、ルペリさんがアイドルデビューしました\r\n"
                       u"｜（2個の平行世界のケルナは、1000回の挑戦であきらめました）\r\n"),
              std::u16string::npos);
    // 1000 matches and not 2000: the extra worker's unfinished world adds no challenges to the
    // totals.
    EXPECT_NE(log.find(u"└全平行世界試合数：1000試合／0勝1000敗／勝率0.000000％"),
              std::u16string::npos);
}

class ChallengeResultFileTest : public ChallengeWorkersTest {
protected:
    void SetUp() override {
        values.writeResultFile = 1;
        values.resultFileName = u"result";
        values.winRate = 100;
        values.parallelWorlds = 2;
    }

    // Reads the file as little-endian UTF-16 and keeps whatever it starts with, so a byte order
    // mark would show up in the comparison. An odd last byte is dropped.
    std::u16string ReadUtf16(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::u16string text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            // The casts keep bytes from 0x80 up from being sign-extended. For example, 0B 50
            // becomes 0x500B, the character 個.
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          static_cast<unsigned char>(bytes[i + 1]) << 8);
        }
        return text;
    }

    TempFolder temp;
    std::filesystem::path folder = temp.Path();
};

TEST_F(ChallengeResultFileTest, EachRunAppendsItsReportAndAnEmptyLine) {
    values.outputFolder = folder.u16string();

    const std::u16string log = Run();
    Run();
    // The report is the last thing in the log, so it runs from its header to the end. In the file,
    // the second line break after it makes the empty line.
    const std::u16string report = log.substr(log.find(u"2個の平行世界で"));
    EXPECT_EQ(ReadUtf16(folder / "result.txt"), report + u"\r\n\r\n" + report + u"\r\n\r\n");
}

TEST_F(ChallengeResultFileTest, FolderThatCannotBeMadeEndsTheLoggedReport) {
    // A plain file stands where a parent folder is needed, so sub cannot be created. The temporary
    // stream closes at the end of the statement, before the job runs.
    std::ofstream(folder / "file") << "not a folder";
    values.outputFolder = (folder / "file" / "sub").u16string();

    const std::u16string log = Run();
    const std::u16string tail =
        u"）でルペリさんに勝利\r\n｜\r\n├全平行世界総本数：20本／20勝0敗／勝率100"
        u".000000％\r\n"
        u"└全平行世界試合数：2試合／2勝0敗／勝率100.000000％\r\n"
        u"指定されたフォルダの作成に失敗しました。あと、ネットワークドライブには"
        u"対応していません（てけと）";
    // The size is checked first because the subtraction below is unsigned and would wrap for a
    // shorter log.
    ASSERT_GE(log.size(), tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

} // namespace
