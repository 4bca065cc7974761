#include "jobs/WaitForOthers.h"

#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobMessages.h"
#include "jobs/ProgressGate.h"

int WaitForOthers(CWorkThread& context, const std::function<bool()>& isComplete) {
    CWorkData& job = context.job;
    for (int round = 0;; ++round) {
        {
            std::lock_guard lock(job.jobLock);
            if (isComplete()) {
                return 1;
            }
        }
        if (job.abortRequested.load()) {
            AppendLog(job.logPane, kProvisionalMessage, NewLine);
            return 0;
        }
        const char16_t* line = round % 2 == 0 ? kWaitingMessage : kWaitingMessageAlt;
        AppendLog(job.logPane, line, round == 0 ? NewLine : ReplaceLine);
        job.clock->Sleep(kGateInterval);
    }
}
