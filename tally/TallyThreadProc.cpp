/*
 * Runs the tally as a worker job. TallyThreadProc frames the run with the start and end messages,
 * and RunTally takes it through collecting, tallying, the skip summary, the footer and saving,
 * stopping at the first stage that fails or is aborted. The stages share the CTallyRun, above all
 * its counts, rows, errors and progress.
 */
#include "tally/TallyThreadProc.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "jobs/CWorkThread.h"
#include "jobs/JobFailure.h"
#include "jobs/JobMessages.h"
#include "replay/CollectReplayFiles.h"
#include "tally/CTallyRun.h"
#include "tally/TallyFiles.h"
#include "tally/TallyMessages.h"
#include "tally/TallyRecord.h"
#include "tally/TallySheet.h"

namespace {

// These must match the return values of CollectReplayFiles and TallyFiles.
constexpr int kAborted = -2;
constexpr int kPatternError = -3;
constexpr const char16_t* kPatternFailedMessage =
    u"正規表現の書き方が当ツールと合わなかったみたいかなー！ ＞∩（＞ヮ＜）q";
constexpr const char16_t* kNothingToTallyMessage =
    u"条件に合う録画ファイルが見つからなかったよー！ ＞∩（＞ヮ＜）q";

// A message the tally ends with: in the log, and noted as the job's failure.
void Fail(CTallyRun& run, const char16_t* message) {
    AppendLog(run.job.logPane, message, NewLine);
    NoteJobFailure(run.job, message);
}

void WriteSkipSummary(CTallyRun& run) {
    const CTallyCount& counts = run.counts;
    if (counts.tooShort <= 0 && counts.skippedUpper <= 0 && counts.skippedLower <= 0) {
        return;
    }
    // The mode is chosen before progress is cleared. The summary takes the place of the progress
    // line, and the cleared value keeps WriteTallySheet from replacing the summary in turn.
    const LogMode mode = run.progress > 0 ? ReplaceLine : NewLine;
    if (run.progress > 0) {
        run.progress = 0;
    }
    CCharW summary;
    DescribeSkips(counts, summary);
    AppendLog(run.job.logPane, summary.GetText(), mode);
}

void KeepTallyRecord(const CTallyRun& run, int finished, TallyRecord* record) {
    if (record == nullptr) {
        return;
    }
    record->filesFound = run.listing.files.GetCount();
    record->counts = run.counts;
    record->sheetPath = run.sheetPath.GetText();
    // Also filled after an abort, with the counts reached so far and ranToEnd false.
    record->ranToEnd = finished != 0;
}

} // namespace

int RunTally(CTallyRun& run) {
    CLogPane* pane = run.job.logPane;
    const int collected = CollectReplayFiles(run.job, run.listing);
    if (collected == kAborted) {
        return 0;
    }
    if (collected != 0) {
        Fail(run, run.listing.error.GetText());
        return 1;
    }
    WriteFoundLine(run.job, run.listing);
    const int tallied = TallyFiles(run);
    if (tallied == kAborted) {
        return 0;
    }
    if (tallied == kPatternError) {
        Fail(run, kPatternFailedMessage);
        return 1;
    }
    WriteSkipSummary(run);
    // Without this stop the footer would sum a range ending in row 0.
    if (run.counts.accepted == 0) {
        Fail(run, kNothingToTallyMessage);
        return 1;
    }
    AppendSheetFooter(run.rows, run.counts.accepted, run.values);
    // Set before saving, because a failed save replaces this text with its own message; after a
    // good save it still lists the unreadable replays.
    run.errors.SetText(run.reader.Unreadable().c_str());
    const int saved =
        WriteTallySheet(run.values, pane, run.rows, run.errors, run.progress, run.sheetPath);
    if (!saved) {
        Fail(run, run.errors.GetText());
    } else if (run.errors.GetText()[0] != 0) {
        AppendLog(pane, run.errors.GetText(), NewLine);
    }
    return 1;
}

void TallyThreadProc(CWorkThread& context, CModalMessage* messages, TallyRecord* record) {
    CWorkData& job = context.job;
    WriteStartMessage(context);
    int finished = 0;
    {
        // The block ends the run, which refers to the job, before the job is reported as finished.
        CTallyRun run(job, messages);
        finished = RunTally(run);
        KeepTallyRecord(run, finished, record);
    }
    WriteEndMessage(context, finished);
    // Comes last, so that whoever waits for the job to end finds the record complete.
    job.busy.store(0);
}

JobWorkers TallyJobWorkers(CModalMessage* messages, TallyRecord* record) {
    JobWorkers workers;
    // The lambda keeps bare pointers, so messages and record, where given, must outlive the
    // worker.
    workers.main = [messages, record](CWorkThread& context) {
        TallyThreadProc(context, messages, record);
    };
    return workers;
}
