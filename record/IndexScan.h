#pragma once
// Brings the index up to date with a listed folder: only new or changed files are read, rows of
// files that are gone are dropped. Each batch of files is read first and then written in one short
// transaction, so an abort or a crash leaves every row either as it was or as the file now is, and
// the index's write lock is never held while files are read.
#include "record/IndexRow.h"

#include <string>

class CReplayListing;
class CReplayReader;
class CSqliteDatabase;
class CWorkData;

struct ScanCounts {
    int listed = 0;  // replay files in the folder
    int read = 0;    // files read because they were new or changed
    int dropped = 0; // rows of files that are no longer there
    // New or changed files that could not be opened or read this time: they have no row, so
    // they are read again next time.
    int notRead = 0;
    bool progressShown = false; // the log's last line is a progress line
    // The listed folder that could not be opened to compare its files (kFolderUnreadable).
    std::u16string unreadableFolder;
    RowSetDigest rows; // the rows the folder holds once the scan is done
};

// UpdateReplayIndex's answer when a listed folder could not be opened: nothing was changed.
inline constexpr int kFolderUnreadable = -6;

// Files read per transaction: few enough that an abort loses little and their heads take little
// memory, enough that the commits cost little.
inline constexpr int kScanBatch = 1000;

// listing holds the listed files (full paths) of the job's folder; reader reads the new and
// changed ones and keeps the messages of the unreadable ones. The progress line goes to the job's
// log. 0, -2 when aborted, kFolderUnreadable, or the IndexFailure of an operation on the index
// that failed.
int UpdateReplayIndex(CSqliteDatabase& database, CWorkData& job, const CReplayListing& listing,
                      CReplayReader& reader, ScanCounts& counts);
