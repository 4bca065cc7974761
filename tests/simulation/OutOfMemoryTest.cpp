#include "common/ProgramFolder.h"
#include "foundation/CMemoryLogPane.h"
#include "jobs/CWorkData.h"
#include "jobs/JobMessages.h"
#include "platform/Utf8.h"
#include "simulation/SetSimResults.h"
#include "simulation/SetWorkers.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {

// Bytes that operator new may still hand out before memory "runs out"; negative while off.
std::atomic<long long> allocationBudget{-1};
std::atomic<int> allocationFailures{0};

} // namespace

// This program's allocations pass here, so that a test can make memory run out at once, as a
// detail run of billions of characters does, without taking that much. Memory runs out once;
// afterwards there is memory again, as after a job gave back what it held.
void* operator new(std::size_t bytes) {
    if (allocationBudget.load() >= 0) {
        // The one allocation that takes the budget from zero or more to below zero fails, also
        // when the allocations before it used the budget up exactly.
        const long long left = allocationBudget.fetch_sub(static_cast<long long>(bytes));
        if (left >= 0 && left < static_cast<long long>(bytes)) {
            allocationBudget.store(-1);
            allocationFailures.fetch_add(1);
            throw std::bad_alloc();
        }
    }
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

// What operator new takes from malloc goes back to free: a sanitizer checks that the two match.
// The compiler cannot tell that these replace the pair above and would warn of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

class OutOfMemoryTest : public ProgramFolderTest {};

// A detail run whose lines need more memory than there is: the job ends with a message, and
// neither a detail file nor a report is written from the part that fitted.
TEST_F(OutOfMemoryTest, ADetailRunPastTheEndOfMemoryEndsWithAMessageAndWritesNothing) {
    JobSnapshot values;
    values.winRate = 50;
    values.firstTo = 100;
    values.matchesPerSet = 200;
    values.sets = 1000;
    values.outputFolder = u"out";
    values.writeDetailFile = 1;
    values.writeResultFile = 1;
    values.multiThread = 1;
    values.threads = 2;
    CWorkData job;
    job.hasFixedSeed = true;
    CMemoryLogPane log;
    SetSimResults results;
    allocationBudget.store(64 << 20);
    ASSERT_EQ(StartJob(job, values, &log, SetSimulationWorkers(results)), 0);
    job.workers.WaitForAll();
    allocationBudget.store(-1);

    ASSERT_EQ(allocationFailures.load(), 1);
    EXPECT_EQ(job.busy.load(), 0);
    EXPECT_NE(log.GetAllText().find(kOutOfMemoryMessage), std::u16string::npos)
        << Utf16ToUtf8(log.GetAllText());
    EXPECT_FALSE(std::filesystem::exists(PathOf("out/detail.txt")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("out/result.txt")));
    EXPECT_EQ(results.detailLines.GetCount(), 0);
}

} // namespace
