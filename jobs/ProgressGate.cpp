#include "jobs/ProgressGate.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/JobMessages.h"

namespace {

void WriteProgressLine(ProgressGate& gate, CWorkData& job, int unitIndex) {
    long long percent = 0;
    if (gate.total > 0) {
        percent = (static_cast<long long>(unitIndex) + gate.done) * 100 / gate.total;
    }
    CCharW line(gate.lines % 2 == 0 ? kProgressMessage : kProgressMessageAlt);
    line.AppendInt(static_cast<int>(percent));
    line.Append(kProgressClose);
    AppendLog(job.logPane, line.GetText(), gate.lines == 0 ? NewLine : ReplaceLine);
    ++gate.lines;
}

} // namespace

void InitGate(ProgressGate& gate, bool print, uint32_t now, int total) {
    gate.print = print ? 1 : 0;
    gate.lastTime = now;
    gate.lines = 0;
    gate.total = total;
    gate.done = 0;
}

int PassGate(ProgressGate& gate, CWorkData& job, int unitIndex) {
    // The flag is read on every pass, so an abort reaches the worker within one unit of work;
    // only the progress line waits for its interval.
    if (job.abortRequested.load() != 0) {
        if (gate.print) {
            AppendLog(job.logPane, kStoppingMessage, NewLine);
        }
        return 0;
    }
    uint32_t now = job.clock->Tick();
    if (now - gate.lastTime <= kGateInterval) {
        return 1;
    }
    gate.lastTime = now;
    if (gate.print) {
        WriteProgressLine(gate, job, unitIndex);
    }
    return 1;
}
