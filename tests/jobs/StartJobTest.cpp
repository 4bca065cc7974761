/*
 * Checks how a job is split and started on several threads: the arithmetic of the shares, the
 * number of workers, the refusal of a second start and the clearing of an old abort. The workers
 * passed to StartJob record their indexes in the fixture, and the tests call WaitForAll before
 * they read what was recorded.
 */
#include "jobs/StartJob.h"

#include "jobs/CWorkThread.h"
#include "support/JobFixture.h"

#include <atomic>
#include <future>
#include <mutex>
#include <set>

namespace {

struct ShareCase {
    int total;
    int threads;
    int mainShare;
    int extraShare;
};

// 1003 over 4 threads gives 250 each and a remainder of 3, so the main worker gets 253; with fewer
// items than threads, as in 3 over 8, the extras get nothing and the main worker does it all.
const ShareCase kShares[] = {
    {1003, 4, 253, 250},
    {3, 8, 3, 0},
    {1000, 1, 1000, 1000},
    {0, 4, 0, 0},
};

TEST(WorkerShareTest, MainWorkerTakesTheRemainder) {
    for (const ShareCase& c : kShares) {
        EXPECT_EQ(WorkerShare(c.total, c.threads, true), c.mainShare)
            << c.total << "/" << c.threads;
        EXPECT_EQ(WorkerShare(c.total, c.threads, false), c.extraShare)
            << c.total << "/" << c.threads;
    }
}

class StartJobTest : public JobFixture {
protected:
    // Workers that record their indexes; the main worker ends the job once the others returned.
    JobWorkers RecordingWorkers() {
        return JobWorkers{
            [this](CWorkThread& context) {
                Record(context);
                // The order matters: the count is read after the wait, so it shows whether the
                // extra workers had finished, and busy is cleared last because a new start is
                // refused while it is set.
                context.job.workers.AwaitOthers(context);
                othersSeenByMain = returnedExtras.load();
                context.job.busy = 0;
            },
            [this](CWorkThread& context) {
                Record(context);
                ++returnedExtras;
            },
        };
    }

    void Record(const CWorkThread& context) {
        // Workers call this concurrently, so the lock guards both the set and the sticky abort
        // flag.
        std::lock_guard lock(indexMutex);
        indexes.insert(context.workerIndex);
        abortSeen = abortSeen || context.job.abortRequested != 0;
    }

    JobSnapshot Snapshot(int multiThread, int threads) {
        JobSnapshot snapshot;
        snapshot.multiThread = multiThread;
        snapshot.threads = threads;
        return snapshot;
    }

    std::mutex indexMutex;
    std::set<int> indexes;
    bool abortSeen = false;
    std::atomic<int> returnedExtras{0};
    int othersSeenByMain = -1;
};

struct ThreadCase {
    int multiThread;
    int threads;
    int workers;
};

const ThreadCase kThreadCases[] = {
    {0, 8, 1},
    {1, 1, 1},
    {1, 3, 3},
    {1, 999999999, kMaxWorkerThreads},
};

TEST_F(StartJobTest, StartsTheWorkersTheThreadSettingsAskFor) {
    for (const ThreadCase& c : kThreadCases) {
        indexes.clear();
        returnedExtras = 0;
        ASSERT_EQ(StartJob(job, Snapshot(c.multiThread, c.threads), &pane, RecordingWorkers()), 0);
        job.workers.WaitForAll();
        EXPECT_EQ(static_cast<int>(indexes.size()), c.workers) << c.threads;
        // With as many distinct indexes as workers, a highest index of workers - 1 means they are
        // numbered from 0 without gaps.
        EXPECT_EQ(*indexes.rbegin(), c.workers - 1);
        EXPECT_EQ(othersSeenByMain, c.workers - 1) << "the main worker ended before the others";
        EXPECT_EQ(job.busy, 0);
    }
}

TEST_F(StartJobTest, StartClearsAnEarlierAbort) {
    job.abortRequested = 1;
    StartJob(job, Snapshot(1, 2), &pane, RecordingWorkers());
    job.workers.WaitForAll();
    EXPECT_FALSE(abortSeen);
}

TEST_F(StartJobTest, StartWhileBusyIsRefusedAndChangesNothing) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    JobWorkers blocking{[released](CWorkThread& context) {
                            // Keeps the job busy so that the second start is sure to meet a
                            // running one; the promise must be fulfilled before WaitForAll, or
                            // that call would never return.
                            released.wait();
                            context.job.busy = 0;
                        },
                        {}};
    JobSnapshot first = Snapshot(1, 1);
    first.sets = 11;
    ASSERT_EQ(StartJob(job, first, &pane, blocking), 0);

    JobSnapshot second = Snapshot(1, 1);
    second.sets = 22;
    // This start differs in both values and pane, so a refusal that had stored either would show
    // below.
    EXPECT_EQ(StartJob(job, second, nullptr, RecordingWorkers()), -1);
    EXPECT_EQ(job.values.sets, 11);
    EXPECT_EQ(job.logPane, &pane);

    release.set_value();
    job.workers.WaitForAll();
    EXPECT_TRUE(indexes.empty());
    EXPECT_EQ(StartJob(job, second, &pane, RecordingWorkers()), 0);
    job.workers.WaitForAll();
    EXPECT_EQ(job.values.sets, 22);
}

TEST_F(StartJobTest, ExtraWorkersStartOneMillisecondApart) {
    StartJob(job, Snapshot(1, 4), &pane, RecordingWorkers());
    job.workers.WaitForAll();
    // Four workers mean three extras, with one sleep of the clock for each.
    EXPECT_EQ(clock.GetSleepCount(), 3);
}

} // namespace
