#pragma once
// Ctrl+C as the abort button while a command runs a job: the first one asks the job to stop, a
// second one ends the program at once with status 1.
#include <atomic>

class CInterruptAbort {
public:
    explicit CInterruptAbort(std::atomic<int>& abortFlag);
    CInterruptAbort(const CInterruptAbort&) = delete;
    CInterruptAbort& operator=(const CInterruptAbort&) = delete;
    ~CInterruptAbort();
};
