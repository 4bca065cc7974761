#include "tally/TallyFiles.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/FileOpen.h"
#include "jobs/CWorkData.h"
#include "platform/HeadReadAhead.h"
#include "replay/CPrdInfo.h"
#include "replay/NameFilter.h"
#include "replay/PrdHead.h"
#include "tally/CTallyRun.h"
#include "tally/SheetLines.h"
#include "tally/TallyMessages.h"

namespace {

enum class FilterVerdict { Passes, SkippedUpper, SkippedLower, PatternError };

// The upper filter first; a replay it skips is not tested by the lower one. A pattern that
// does not compile stops the tally only at a replay that neither filter skips.
FilterVerdict ApplyNameFilters(CTallyRun& run, const CPrdInfo& info) {
    const JobSnapshot& values = run.values;
    int patternError = 0;
    // A result of 1 means that this filter skips the replay. A pattern error is only noted here
    // and looked at after both filters had their turn.
    if (values.upperFilterEnabled &&
        PassesNameFilter(run.upperFilter, values.upperPattern.c_str(), values.upperFilterField,
                         info, patternError) == 1) {
        return FilterVerdict::SkippedUpper;
    }
    if (values.lowerFilterEnabled &&
        PassesNameFilter(run.lowerFilter, values.lowerPattern.c_str(), values.lowerFilterField,
                         info, patternError) == 1) {
        return FilterVerdict::SkippedLower;
    }
    return patternError ? FilterVerdict::PatternError : FilterVerdict::Passes;
}

void BuildRow(CTallyRun& run, const CPrdInfo& info, const CCharW& path, std::u16string& row) {
    // With subfolders the rows are sorted after the loop, so no final number exists yet and the
    // marker holds its place in the formulas.
    if (run.values.includeSubfolders) {
        BuildTallyRow(row, info, path.GetText(), kRankMarker);
        return;
    }
    CCharW number;
    number.SetInt(run.counts.accepted);
    BuildTallyRow(row, info, path.GetText(), number.GetText());
}

} // namespace

int MakeTallyRow(CTallyRun& run, CCharW& path, const FileHead* head, std::u16string& row) {
    const CPrdInfo* replay = run.reader.Read(path, head).replay;
    if (replay == nullptr) {
        ++run.counts.unreadable;
        return -1;
    }
    const CPrdInfo& info = *replay;
    if (info.player1Games + info.player2Games < run.values.minGames) {
        ++run.counts.tooShort;
        return -1;
    }
    switch (ApplyNameFilters(run, info)) {
    case FilterVerdict::SkippedUpper:
        ++run.counts.skippedUpper;
        return -1;
    case FilterVerdict::SkippedLower:
        ++run.counts.skippedLower;
        return -1;
    case FilterVerdict::PatternError:
        return -3;
    case FilterVerdict::Passes:
        break;
    }
    ++run.counts.accepted;
    BuildRow(run, info, path, row);
    return 0;
}

int TallyFiles(CTallyRun& run) {
    const CCharArrayW& files = run.listing.files;
    const int total = files.GetCount();
    // The heads arrive ahead of the loop, which still takes them one by one in list order, so
    // progress, messages and rows come out as if each file were read in its turn.
    HeadReadAhead ahead({kPrdHeadSize, kMaxReadBytes}, total,
                        [&files](int index) { return std::u16string_view(files.GetAt(index)); });
    const bool readAhead = ahead.Start();
    CCharW path;
    std::u16string row;
    for (int i = 0; i < total; ++i) {
        path.SetText(files.GetAt(i));
        const FileHead* head = readAhead ? ahead.Take(i, run.job.abortRequested) : nullptr;
        if (readAhead && head == nullptr) {
            return -2;
        }
        const int made = MakeTallyRow(run, path, head, row);
        if (made == -3) {
            return -3;
        }
        if (run.job.abortRequested.load() != 0) {
            return -2;
        }
        ReportTallyProgress(run, i, total);
        if (made == 0) {
            run.rows.AddN(row.data(), static_cast<int>(row.size()));
        }
    }
    return 0;
}
