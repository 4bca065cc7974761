#pragma once
// The job record: everything the workers of a job share. One exists for the life of the window
// (or of a command-line run); at most one job uses it at a time.
#include "foundation/CLogPane.h"
#include "jobs/CWorkerPool.h"
#include "jobs/JobSnapshot.h"
#include "platform/Clock.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class CWorkData {
public:
    CWorkData() = default;
    CWorkData(const CWorkData&) = delete;
    CWorkData& operator=(const CWorkData&) = delete;
    // Asks a running job to stop and waits for its workers, so none outlives the record.
    virtual ~CWorkData();

    // Set by the abort command, polled by every worker; cleared when a job starts.
    std::atomic<int> abortRequested{0};
    // Where the job writes; none means the job writes nothing.
    CLogPane* logPane = nullptr;
    // The page values taken when the job started.
    JobSnapshot values;
    // Guards merges of results, reads of merge counts, and whatever else the workers of a job kind
    // share.
    std::mutex jobLock;
    // Guards only the folder search's own progress output.
    std::mutex logLock;
    // Workers of a simulation job: 1, or the thread field when multi-thread is on.
    int threadCount = 1;
    // A job is running: from the start check to the last action of the job's main worker.
    std::atomic<int> busy{0};

    // With a fixed seed the main worker's generator starts from it exactly (tests, --seed).
    bool hasFixedSeed = false;
    uint32_t fixedSeed = 0;
    CClock* clock = &SystemClock();
    // The errors the last job ended with, one per line (see JobFailure.h); empty when it
    // finished without one. Cleared when a job starts.
    std::u16string failures;

    // The worker threads of this record's jobs.
    CWorkerPool workers;
};
