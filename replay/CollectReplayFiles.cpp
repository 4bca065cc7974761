/*
 * Searches a folder for replay files and turns the outcome into a status and a message. The path
 * is checked before the search, and an empty result is judged only after an abort and an
 * unreadable folder are ruled out.
 */
#include "replay/CollectReplayFiles.h"

#include "foundation/FindFiles.h"
#include "foundation/FolderChecks.h"
#include "jobs/AppendLog.h"
#include "jobs/CWorkData.h"
#include "replay/CReplayListing.h"

namespace {

int Fail(CReplayListing& listing, const std::u16string& folder, const char16_t* message) {
    listing.error.SetText(folder.c_str());
    listing.error.Append(message);
    return -1;
}

} // namespace

int CollectReplayFiles(CWorkData& job, CReplayListing& listing) {
    const char16_t* folder = listing.folder.c_str();
    if (CheckPath(folder) != 0) {
        return Fail(listing, listing.folder, u"が見つからないよー！ ＞∩（＞ヮ＜）q");
    }
    std::u16string unreadable;
    const int found = FindFiles(listing.files, folder, u"*", listing.recursive ? 1 : 0,
                                SearchCollect::FilePaths, &job.abortRequested, job.logPane,
                                &job.logLock, u".prd", 0, 0, &listing.progress, &unreadable);
    // An abort sets no error text, so callers must tell -2 from -1 before showing listing.error.
    if (found == -2) {
        return -2;
    }
    if (found == -3) {
        // A listing without that folder's replays would pass for the whole folder.
        listing.files.RemoveAll();
        // Names the folder the search reported, which can differ from listing.folder in a
        // recursive search.
        listing.error.SetText(DescribeUnreadableFolder(unreadable).c_str());
        return -1;
    }
    if (listing.files.GetCount() == 0) {
        return Fail(listing, listing.folder,
                    u"の中に録画ファイルが見つからないよー！ ＞∩（＞ヮ＜）q");
    }
    return 0;
}

void WriteFoundLine(CWorkData& job, const CReplayListing& listing) {
    CCharW line;
    line.SetInt(listing.files.GetCount());
    line.Append(u"個の録画ファイルを発見したよー！ ＞∩（＞ヮ＜）q");
    // Without a progress line the count goes on a new line, since replacing would overwrite an
    // unrelated one.
    AppendLog(job.logPane, line.GetText(), listing.progress != 0 ? ReplaceLine : NewLine);
}

std::u16string DescribeUnreadableFolder(const std::u16string& folder) {
    return folder + u"の中が読めなかったよー！ ＞∩（＞ヮ＜）q";
}
