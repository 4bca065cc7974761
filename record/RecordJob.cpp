#include "record/RecordJob.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobFailure.h"
#include "jobs/JobMessages.h"
#include "record/RecordMessages.h"
#include "record/ReplayIndex.h"
#include "tally/CTallyRun.h"
#include "tally/CollectReplayFiles.h"

namespace {

constexpr int kAborted = -2;

void Log(const CTallyRun& listing, const std::u16string& text, LogMode mode) {
    AppendLog(listing.job.logPane, text.c_str(), mode);
}

void WriteFoundLine(CTallyRun& listing) {
    CCharW line;
    line.SetInt(listing.files.GetCount());
    line.Append(u"個の録画ファイルを発見したよー！ ＞∩（＞ヮ＜）q");
    AppendLog(listing.job.logPane, line.GetText(), listing.progress != 0 ? ReplaceLine : NewLine);
}

bool IsIndexFailure(int status) {
    return status == kIndexBroken || status == kIndexUnusable;
}

// Scans and computes the table: 0, kAborted, kRecordPatternError or an IndexFailure.
int ScanAndCompute(CReplayIndex& index, CTallyRun& listing, const RecordRequest& request,
                   RecordOutcome& outcome, CModalMessage* messages) {
    outcome.scan = ScanCounts();
    listing.unreadable.clear();
    const int scanned = UpdateReplayIndex(index.Database(), listing, outcome.scan);
    if (scanned != 0) {
        return scanned;
    }
    Log(listing, DescribeScan(outcome.scan), outcome.scan.progressShown ? ReplaceLine : NewLine);
    const JobSnapshot& values = listing.values;
    return ComputeRecordTable(index.Database(), values.tallyFolder, values.includeSubfolders != 0,
                              request.filter, messages, outcome.table);
}

// The index is only a cache: when it fails, it is set aside or replaced and the work is done
// once more from the replays.
int ScanWithRecovery(CTallyRun& listing, const RecordRequest& request, RecordOutcome& outcome,
                     CModalMessage* messages) {
    CReplayIndex index(request.indexBusyMs);
    std::u16string note;
    const int opened = index.Open(request.indexPath, note);
    Log(listing, note, NewLine);
    if (opened != 0) {
        return kIndexUnusable;
    }
    int status = ScanAndCompute(index, listing, request, outcome, messages);
    outcome.indexInMemory = index.InMemory();
    if (!IsIndexFailure(status)) {
        return status;
    }
    note.clear();
    const int recovered = index.Recover(static_cast<IndexFailure>(status), note);
    Log(listing, note, NewLine);
    outcome.indexInMemory = index.InMemory();
    return recovered != 0 ? status : ScanAndCompute(index, listing, request, outcome, messages);
}

int Fail(const CTallyRun& listing, RecordOutcome& outcome, const char16_t* message) {
    AppendLog(listing.job.logPane, message, NewLine);
    NoteJobFailure(listing.job, message);
    outcome.failed = true;
    return 1;
}

void WriteTableLines(const CTallyRun& listing, const RecordOutcome& outcome) {
    Log(listing, DescribeRecordSkips(outcome.table.skips), NewLine);
    Log(listing,
        outcome.table.total.matches == 0
            ? std::u16string(kRecordNoMatchMessage)
            : DescribeTable(static_cast<int>(outcome.table.opponents.size())),
        NewLine);
    Log(listing, listing.unreadable, NewLine);
}

} // namespace

int RunRecord(CTallyRun& listing, const RecordRequest& request, RecordOutcome& outcome,
              CModalMessage* messages) {
    const int collected = CollectReplayFiles(listing);
    if (collected == kAborted) {
        return 0;
    }
    if (collected != 0) {
        return Fail(listing, outcome, listing.errors.GetText());
    }
    WriteFoundLine(listing);
    const int status = ScanWithRecovery(listing, request, outcome, messages);
    if (status == kAborted) {
        return 0;
    }
    if (status == kRecordPatternError) {
        return Fail(listing, outcome, kRecordPatternMessage);
    }
    if (status != 0) {
        return Fail(listing, outcome, kRecordIndexFailedMessage);
    }
    outcome.tableReady = true;
    WriteTableLines(listing, outcome);
    return 1;
}

void RecordThreadProc(CWorkThread& context, const RecordRequest& request, RecordOutcome& outcome,
                      CModalMessage* messages) {
    CWorkData& job = context.job;
    WriteStartMessage(context);
    int finished = 0;
    {
        CTallyRun listing(job, messages);
        finished = RunRecord(listing, request, outcome, messages);
    }
    WriteEndMessage(context, finished);
    job.busy.store(0);
}

JobWorkers RecordJobWorkers(const RecordRequest& request, RecordOutcome& outcome,
                            CModalMessage* messages) {
    JobWorkers workers;
    workers.main = [request, &outcome, messages](CWorkThread& context) {
        RecordThreadProc(context, request, outcome, messages);
    };
    return workers;
}
