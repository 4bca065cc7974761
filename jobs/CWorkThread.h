#pragma once
// The context of one worker thread, built on the worker's stack when it starts.
#include <cstdint>

class CWorkData;
struct WorkerGroup;

class CWorkThread {
public:
    CWorkThread(CWorkData& job, int workerIndex, WorkerGroup* group = nullptr)
        : job(job), workerIndex(workerIndex), group(group) {}
    CWorkThread(const CWorkThread&) = delete;
    CWorkThread& operator=(const CWorkThread&) = delete;
    virtual ~CWorkThread() = default;

    CWorkData& job;
    // Tick of the start message; the elapsed-time line counts from it.
    uint32_t startTime = 0;
    // 0 for the main worker, 1.. for the extra workers of the same start.
    int workerIndex = 0;
    // The workers started together with this one; none when the worker runs on its own.
    WorkerGroup* group = nullptr;
};
