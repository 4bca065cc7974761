#pragma once
// The replay files of one folder (and of its subfolders when asked) as the search found them:
// what the tally and the record both start from.
#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "replay/ListedFolder.h"

#include <string>

class CReplayListing {
public:
    // The folder is named as ListedFolderPath names it, whatever spelling the job was given.
    CReplayListing(const std::u16string& folder, bool recursive)
        : folder(ListedFolderPath(folder)), recursive(recursive) {}
    CReplayListing(const CReplayListing&) = delete;
    CReplayListing& operator=(const CReplayListing&) = delete;

    const std::u16string folder;
    const bool recursive;
    CCharArrayW files; // full paths in the order of the search
    // Why the folder gave no replays.
    CCharW error;
    // Non-zero while the log's last line is the search's progress line, which the next line
    // replaces.
    int progress = 0;
};
