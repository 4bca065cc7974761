#include "record/RecordJob.h"

#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobFailure.h"
#include "jobs/JobMessages.h"
#include "record/RecordMessages.h"
#include "record/ReplayIndex.h"
#include "replay/CReplayListing.h"
#include "replay/CReplayReader.h"
#include "replay/CollectReplayFiles.h"

#include <new>

namespace {

// Shares one status value with kRecordPatternError and the IndexFailure codes, so it must differ
// from all of them.
constexpr int kAborted = -2;

// What one run of the job works through: the listed replays of the job's folder and the reader
// of the new and changed ones.
struct RecordRun {
    CWorkData& job;
    CReplayListing listing;
    CReplayReader reader;
};

void Log(const RecordRun& run, const std::u16string& text, LogMode mode) {
    AppendLog(run.job.logPane, text.c_str(), mode);
}

bool IsIndexFailure(int status) {
    return status == kIndexBroken || status == kIndexUnusable || status == kIndexDisagrees;
}

// Scans and computes the table: 0, kAborted, kRecordPatternError or an IndexFailure.
int ScanAndCompute(CReplayIndex& index, RecordRun& run, const RecordRequest& request,
                   RecordOutcome& outcome, CModalMessage* messages) {
    outcome.scan = ScanCounts();
    run.reader.ForgetUnreadable();
    const int scanned =
        UpdateReplayIndex(index.Database(), run.job, run.listing, run.reader, outcome.scan);
    if (scanned != 0) {
        return scanned;
    }
    Log(run, DescribeScan(outcome.scan), outcome.scan.progressShown ? ReplaceLine : NewLine);
    Log(run, DescribeNotRead(outcome.scan), NewLine);
    // The table is believed only when it was made from exactly the rows the scan left.
    return ComputeRecordTable(index.Database(), run.listing.folder, run.listing.recursive,
                              request.filter, messages, outcome.table, &outcome.scan.rows);
}

// The index is only a cache: when it fails, it is set aside or replaced and the work is done
// once more from the replays.
int ScanWithRecovery(RecordRun& run, const RecordRequest& request, RecordOutcome& outcome,
                     CModalMessage* messages) {
    CReplayIndex index(request.indexBusyMs);
    std::u16string note;
    const int opened = index.Open(request.indexPath, note);
    Log(run, note, NewLine);
    if (opened != 0) {
        return kIndexUnusable;
    }
    int status = ScanAndCompute(index, run, request, outcome, messages);
    if (IsIndexFailure(status)) {
        note.clear();
        const int recovered = index.Recover(static_cast<IndexFailure>(status), note);
        Log(run, note, NewLine);
        status = recovered != 0 ? status : ScanAndCompute(index, run, request, outcome, messages);
    }
    outcome.indexInMemory = index.InMemory();
    return status;
}

int Fail(CWorkData& job, RecordOutcome& outcome, const char16_t* message) {
    AppendLog(job.logPane, message, NewLine);
    NoteJobFailure(job, message);
    outcome.failed = true;
    return 1;
}

void WriteTableLines(const RecordRun& run, const RecordOutcome& outcome) {
    Log(run, DescribeRecordSkips(outcome.table.skips), NewLine);
    Log(run,
        outcome.table.total.matches == 0
            ? std::u16string(kRecordNoMatchMessage)
            : DescribeTable(static_cast<int>(outcome.table.opponents.size())),
        NewLine);
    Log(run, run.reader.Unreadable(), NewLine);
}

} // namespace

int RunRecord(CWorkData& job, const RecordRequest& request, RecordOutcome& outcome,
              CModalMessage* messages) {
    const JobSnapshot& values = job.values;
    RecordRun run{job, CReplayListing(values.tallyFolder, values.includeSubfolders != 0), {}};
    outcome.folder = run.listing.folder;
    const int collected = CollectReplayFiles(job, run.listing);
    if (collected == kAborted) {
        return 0;
    }
    if (collected != 0) {
        return Fail(job, outcome, run.listing.error.GetText());
    }
    WriteFoundLine(job, run.listing);
    const int status = ScanWithRecovery(run, request, outcome, messages);
    if (status == kAborted) {
        return 0;
    }
    if (status == kRecordPatternError) {
        return Fail(job, outcome, kRecordPatternMessage);
    }
    if (status == kFolderUnreadable) {
        return Fail(job, outcome, DescribeUnreadableFolder(outcome.scan.unreadableFolder).c_str());
    }
    if (status != 0) {
        return Fail(job, outcome, kRecordIndexFailedMessage);
    }
    outcome.tableReady = true;
    WriteTableLines(run, outcome);
    return 1;
}

namespace {

// RunRecord, ended as failed when memory runs out anywhere inside it: out of the worker thread
// the exception would end the program.
int RunRecordWithinMemory(CWorkData& job, const RecordRequest& request, RecordOutcome& outcome,
                          CModalMessage* messages) {
    try {
        return RunRecord(job, request, outcome, messages);
    } catch (const std::bad_alloc&) {
        // What the run held is given back by now; the table goes first, so that the message
        // has memory again.
        outcome = RecordOutcome();
        return Fail(job, outcome, kOutOfMemoryMessage);
    }
}

} // namespace

void RecordThreadProc(CWorkThread& context, const RecordRequest& request, RecordOutcome& outcome,
                      CModalMessage* messages) {
    CWorkData& job = context.job;
    WriteStartMessage(context);
    const int finished = RunRecordWithinMemory(job, request, outcome, messages);
    WriteEndMessage(context, finished);
    job.busy.store(0);
}

JobWorkers RecordJobWorkers(const RecordRequest& request, RecordOutcome& outcome,
                            CModalMessage* messages) {
    JobWorkers workers;
    // messages is captured as a plain pointer, so what it points to must last as long as outcome
    // does.
    workers.main = [request, &outcome, messages](CWorkThread& context) {
        RecordThreadProc(context, request, outcome, messages);
    };
    return workers;
}
