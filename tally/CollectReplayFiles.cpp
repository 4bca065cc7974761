/*
 * Checks the tally folder, searches it for replays and reduces the outcome to a return code. A
 * missing folder and a search without results both leave a message in run.errors that begins with
 * the folder path; an abort leaves none.
 */
#include "tally/CollectReplayFiles.h"

#include "foundation/FindFiles.h"
#include "foundation/FolderChecks.h"
#include "jobs/CWorkData.h"
#include "tally/CTallyRun.h"

namespace {

int Fail(CTallyRun& run, const char16_t* message) {
    run.errors.SetText(run.values.tallyFolder.c_str());
    run.errors.Append(message);
    return -1;
}

} // namespace

int CollectReplayFiles(CTallyRun& run) {
    const char16_t* folder = run.values.tallyFolder.c_str();
    if (CheckPath(folder) != 0) {
        return Fail(run, u"が見つからないよー！ ＞∩（＞ヮ＜）q");
    }
    CWorkData& job = run.job;
    const int found =
        FindFiles(run.files, folder, u"*", run.values.includeSubfolders, SearchCollect::FilePaths,
                  &job.abortRequested, job.logPane, &job.logLock, u".prd", 0, 0, &run.progress);
    // The abort is tested before the count, so a search stopped before its first find is not
    // reported as an empty folder.
    if (found == -2) {
        return -2;
    }
    if (run.files.GetCount() == 0) {
        return Fail(run, u"の中に録画ファイルが見つからないよー！ ＞∩（＞ヮ＜）q");
    }
    return 0;
}
