// The longest set simulation the page allows, aborted once it has merged many sets: it stops,
// ends the job, and its memory did not grow with the sets it played.
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "platform/Clock.h"
#include "platform/Utf8.h"
#include "simulation/SetSimResults.h"
#include "simulation/SetWorkers.h"
#include "support/HeapInUse.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

constexpr int kMostSets = 999999999;

class LongSimulationAbortTest : public ::testing::Test {
protected:
    LongSimulationAbortTest() {
        clock.SetReadStep(1); // a gate opens every few hundred sets
        job.clock = &clock;
        job.hasFixedSeed = true;
        job.fixedSeed = 99;
    }

    // Waits (yielding, the workers run meanwhile) until the job has merged this many matches.
    void WaitForMatches(uint64_t matches) {
        for (;;) {
            {
                std::lock_guard lock(job.jobLock);
                if (results.MatchesMerged() >= matches) {
                    return;
                }
            }
            std::this_thread::yield();
        }
    }

    CFakeClock clock;
    CMemoryLogPane pane;
    SetSimResults results;
    CWorkData job; // last: its end waits for the workers that use the members above
};

TEST_F(LongSimulationAbortTest, StopsWithFlatMemoryAndEndsTheJob) {
    JobSnapshot snapshot;
    snapshot.sets = kMostSets;
    snapshot.matchesPerSet = 1;
    snapshot.firstTo = 1;
    snapshot.winRate = 50;
    snapshot.multiThread = 1;
    snapshot.threads = 2;
    ASSERT_EQ(StartJob(job, snapshot, &pane, SetSimulationWorkers(results)), 0);

    WaitForMatches(20000);
    const size_t heapEarly = HeapInUse();
    WaitForMatches(400000);
    const size_t heapLate = HeapInUse();
    RequestAbort(job);
    job.workers.WaitForAll();

    // A list per set would have grown by tens of bytes for each of the 380,000 sets between the
    // two readings; aggregates do not grow at all (the bound allows the log's progress lines).
    EXPECT_LT(heapLate, heapEarly + 1024 * 1024)
        << "early " << heapEarly << " bytes, late " << heapLate << " bytes";
    const std::string log = Utf16ToUtf8(pane.GetAllText());
    EXPECT_NE(log.find("∩（＞ヮ＜）q＜中止するよー！　"), std::string::npos) << log;
    EXPECT_NE(log.find("∩（＞ヮ＜）q＜おわったよー！"), std::string::npos) << log;
    EXPECT_EQ(job.busy.load(), 0);
    EXPECT_EQ(results.MatchesMerged(), 0u) << "the next run starts from empty results";
}

} // namespace
