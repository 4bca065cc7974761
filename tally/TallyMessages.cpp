/*
 * Words the tally's progress line and its skip summary. The run's progress counter links the
 * calls: it picks the face and tells whether a progress line is already there to be replaced.
 */
#include "tally/TallyMessages.h"

#include "foundation/CCharW.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "tally/CTallyRun.h"

namespace {

constexpr int kFirstProgressIndex = 10;
constexpr int kProgressEvery = 5;

// A count of zero adds nothing, not even a line break: counts of 0, 2 and 3 give two lines with
// one CR LF between them.
void AppendSkipLine(CCharW& summary, int count, const char16_t* text) {
    if (count <= 0) {
        return;
    }
    if (summary.GetText()[0] != 0) {
        summary.Append(u"\r\n");
    }
    summary.AppendInt(count);
    summary.Append(text);
}

} // namespace

void ReportTallyProgress(CTallyRun& run, int index, int total) {
    // The index starts at 0, so the lines come at 10, 15, 20 and so on.
    if (index < kFirstProgressIndex || index % kProgressEvery != 0) {
        return;
    }
    CCharW line(run.progress % 2 == 0 ? u"（≧ヮ≦）がんばってるよー！："
                                      : u"（＞ヮ＜）がんばってるよー！：");
    line.AppendInt(index);
    line.Append(u"/");
    line.AppendInt(total);
    AppendLog(run.job.logPane, line.GetText(), run.progress != 0 ? ReplaceLine : NewLine);
    ++run.progress;
}

void DescribeSkips(const CTallyCount& counts, CCharW& summary) {
    summary.SetText(u"");
    AppendSkipLine(summary, counts.tooShort,
                   u"個の録画ファイルを本数不足でスルーしたよー！ ＞∩（＞ヮ＜）q");
    AppendSkipLine(summary, counts.skippedUpper,
                   u"個の録画ファイルをプレイヤー条件（上）でスルーしたよー！ ＞∩（＞ヮ＜）q");
    AppendSkipLine(summary, counts.skippedLower,
                   u"個の録画ファイルをプレイヤー条件（下）でスルーしたよー！ ＞∩（＞ヮ＜）q");
}
