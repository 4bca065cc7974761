/*
 * Writes a job's opening and closing log lines with the time between them. WriteStartMessage must
 * come first on the same context, because the elapsed time counts from the tick it stores.
 */
#include "jobs/JobMessages.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"

void WriteStartMessage(CWorkThread& context) {
    AppendLog(context.job.logPane, kStartMessage, BlankLine);
    context.startTime = context.job.clock->Tick();
}

void WriteFinishMessage(CWorkThread& context) {
    AppendLog(context.job.logPane, kFinishMessage, NewLine);
    WriteElapsedTime(context);
}

void WriteEndMessage(CWorkThread& context, int finished) {
    if (finished) {
        WriteFinishMessage(context);
        return;
    }
    AppendLog(context.job.logPane, kAbortedMessage, NewLine);
    WriteElapsedTime(context);
}

void WriteElapsedTime(CWorkThread& context) {
    // Unsigned subtraction survives one wrap of the tick: from 0xFFFFFFF0 to 0x10 gives 32.
    uint32_t elapsed = context.job.clock->Tick() - context.startTime;
    CCharW duration;
    duration.SetDuration(elapsed / 10);
    CCharW line(u" （");
    line.Append(duration);
    line.Append(u"）");
    AppendLog(context.job.logPane, line.GetText(), SameLine);
}
