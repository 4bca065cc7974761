/*
 * Polls until the merge is complete or the job is aborted, sleeping one slice between looks and
 * redrawing the waiting line every 25th slice (500 / 20).
 */
#include "jobs/WaitForOthers.h"

#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobMessages.h"
#include "jobs/ProgressGate.h"

namespace {

constexpr int kSlicesPerLine = static_cast<int>(kGateInterval / kWaitSlice);

bool IsMerged(CWorkData& job, const std::function<bool()>& isComplete) {
    // Held for the test alone; keeping it through the sleep would block the workers' merges.
    std::lock_guard lock(job.jobLock);
    return isComplete();
}

void WriteWaitingLine(CWorkData& job, int round) {
    const char16_t* line = round % 2 == 0 ? kWaitingMessage : kWaitingMessageAlt;
    AppendLog(job.logPane, line, round == 0 ? NewLine : ReplaceLine);
}

} // namespace

int WaitForOthers(CWorkThread& context, const std::function<bool()>& isComplete) {
    CWorkData& job = context.job;
    for (int slice = 0;; ++slice) {
        // Tested before the abort flag, so a merge already complete counts even when an abort has
        // arrived.
        if (IsMerged(job, isComplete)) {
            return 1;
        }
        if (job.abortRequested.load()) {
            AppendLog(job.logPane, kProvisionalMessage, NewLine);
            return 0;
        }
        if (slice % kSlicesPerLine == 0) {
            WriteWaitingLine(job, slice / kSlicesPerLine);
        }
        job.clock->Sleep(kWaitSlice);
    }
}
