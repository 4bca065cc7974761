#include "jobs/CWorkerPool.h"

#include "jobs/CWorkThread.h"
#include "support/JobFixture.h"

#include <atomic>
#include <new>

namespace {

// A worker entry whose copies fail once the pool has taken a given number of them, as a copy
// does when memory runs out.
struct CopyFailingEntry {
    std::atomic<int>* copiesLeft;
    std::atomic<int>* runs;

    CopyFailingEntry(std::atomic<int>* left, std::atomic<int>* ran) : copiesLeft(left), runs(ran) {}
    CopyFailingEntry(const CopyFailingEntry& other)
        : copiesLeft(other.copiesLeft), runs(other.runs) {
        if (copiesLeft->fetch_sub(1) <= 0) {
            throw std::bad_alloc();
        }
    }
    void operator()(CWorkThread&) const { runs->fetch_add(1); }
};

class CWorkerPoolTest : public JobFixture {};

TEST_F(CWorkerPoolTest, AStartThatRunsOutOfMemoryEndsTheSeriesAndNothingWaitsForIt) {
    std::atomic<int> runs{0};
    std::atomic<int> copiesLeft{1 << 20};
    const WorkerEntry main = [&](CWorkThread& self) {
        // Returns only when the workers the pool counts have all returned: a count left too
        // high by the failed start would keep it here for ever.
        job.workers.AwaitOthers(self);
        runs.fetch_add(1);
    };
    WorkerEntry extra = CopyFailingEntry(&copiesLeft, &runs);
    // Every copy of the entry the pool makes from now on fails.
    copiesLeft = 0;

    int started = -1;
    EXPECT_NO_THROW(started = job.workers.Launch(job, main, extra, 4));
    EXPECT_EQ(started, 1);
    job.workers.WaitForAll();
    EXPECT_EQ(runs.load(), 1);
}

} // namespace
