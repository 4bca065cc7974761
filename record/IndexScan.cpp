#include "record/IndexScan.h"

#include "foundation/FileOpen.h"
#include "jobs/CWorkData.h"
#include "jobs/ProgressGate.h"
#include "platform/FileNames.h"
#include "platform/FileStamp.h"
#include "platform/HeadReadAhead.h"
#include "record/IndexEntries.h"
#include "record/IndexKeys.h"
#include "record/ReplayIndex.h"
#include "replay/CReplayListing.h"
#include "replay/CReplayReader.h"
#include "replay/PrdHead.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <vector>

namespace {

constexpr int kAborted = -2;

struct PendingFile {
    int listIndex;
    std::string key;
    FileStamp stamp;
};

int Failed(int status) {
    return ClassifyIndexStatus(status);
}

std::string KeyAt(const CReplayListing& listing, int i) {
    return TextToFileName(std::u16string_view(listing.files.GetAt(i),
                                              static_cast<size_t>(listing.files.GetLengthAt(i))));
}

std::string_view FolderOf(std::string_view key) {
    return key.substr(0, key.rfind('/') + 1);
}

// The listed files of one folder with their stamps: a listing holds each folder's files
// together, so each folder is opened once and its files are looked up by name, many at a time.
class CListedFolder {
public:
    // Takes the files from listing index first on that share its folder; the index after them.
    int Read(const CReplayListing& listing, int first) {
        keys.clear();
        keys.push_back(KeyAt(listing, first));
        const std::string folder(FolderOf(keys.front()));
        int next = first + 1;
        for (; next < listing.files.GetCount(); ++next) {
            std::string key = KeyAt(listing, next);
            if (FolderOf(key) != folder) {
                break;
            }
            keys.push_back(std::move(key));
        }
        ReadStamps(folder);
        return next;
    }

    std::vector<std::string> keys;
    std::vector<FoundStamp> stamps; // of keys; none when the folder could not be opened
    // The folder of keys when it could not be opened, though the listing read it: its files
    // may all be there, so none of their rows may be dropped.
    std::string unopened;

private:
    void ReadStamps(const std::string& folder) {
        names.clear();
        for (const std::string& key : keys) {
            names.push_back(key.c_str() + folder.size());
        }
        const int opened = stampFolder.Open(folder.empty() ? "." : folder);
        const bool gone = opened == ENOENT || opened == ENOTDIR;
        unopened = opened == 0 || gone ? std::string() : folder;
        if (opened != 0) {
            stamps.assign(keys.size(), FoundStamp());
            return;
        }
        stampFolder.ReadMany(names, stamps);
    }

    StampFolder stampFolder;
    std::vector<const char*> names;
};

// What the comparison of the listed files with the rows found.
struct Changes {
    std::vector<PendingFile> pending; // new or changed: to read
    // Listed, but their stamps could not be read, so whether they changed is not known: they are
    // not read this time and lose their rows, so that no earlier head of theirs counts.
    std::vector<PendingFile> unstamped;
};

// Compares the listed files with the rows. The rows of listed files are marked as seen in
// stamps. 0, or kFolderUnreadable with the folder in counts when a listed folder could not be
// opened.
int FindChanges(const CReplayListing& listing, CIndexedStamps& stamps, Changes& changes,
                ScanCounts& counts) {
    CListedFolder listed;
    for (int first = 0; first < listing.files.GetCount();) {
        const int next = listed.Read(listing, first);
        if (!listed.unopened.empty()) {
            std::string_view folder = listed.unopened;
            folder.remove_suffix(folder.size() > 1 ? 1 : 0); // its "/"
            counts.unreadableFolder = FileNameToText(folder);
            return kFolderUnreadable;
        }
        for (int i = first; i < next; ++i) {
            const FoundStamp& found = listed.stamps[static_cast<size_t>(i - first)];
            std::string& key = listed.keys[static_cast<size_t>(i - first)];
            if (!found.found && !found.failed) {
                continue; // gone since the listing: its row, if any, is dropped
            }
            const FileStamp* indexed = stamps.See(key);
            if (found.failed) {
                changes.unstamped.push_back(PendingFile{i, std::move(key), found.stamp});
            } else if (indexed == nullptr || !(*indexed == found.stamp)) {
                changes.pending.push_back(PendingFile{i, std::move(key), found.stamp});
            }
        }
        first = next;
    }
    return 0;
}

// Commits a batch and copies it from the write-ahead log into the file at once: on a full disk the
// copy fails, and the scan stops with no more than this one batch left in the log.
int CommitBatch(CSqliteDatabase& database, CSqliteTransaction& transaction) {
    const int status = transaction.Commit();
    return status == SQLITE_OK ? database.Exec("PRAGMA wal_checkpoint(PASSIVE)") : status;
}

// Removes the rows of the vanished files and of the unstamped ones in one transaction; the
// unstamped ones are said in the reader's messages.
int DropRows(CSqliteDatabase& database, const CReplayListing& listing, CIndexedStamps& stamps,
             const std::vector<PendingFile>& unstamped, CReplayReader& reader, ScanCounts& counts) {
    const std::vector<std::string> vanished = stamps.Unseen();
    if (vanished.empty() && unstamped.empty()) {
        return 0;
    }
    CSqliteTransaction transaction(database);
    CIndexWriter writer(database, stamps);
    int status = transaction.BeginStatus();
    for (auto key = vanished.begin(); status == SQLITE_OK && key != vanished.end(); ++key) {
        status = writer.Remove(*key);
    }
    for (auto file = unstamped.begin(); status == SQLITE_OK && file != unstamped.end(); ++file) {
        status = writer.Remove(file->key);
    }
    status = status == SQLITE_OK ? CommitBatch(database, transaction) : status;
    if (status != SQLITE_OK) {
        return Failed(status);
    }
    counts.dropped = static_cast<int>(vanished.size());
    counts.notRead = static_cast<int>(unstamped.size());
    for (const PendingFile& file : unstamped) {
        reader.NoteCannotOpen(CCharW(listing.files.GetAt(file.listIndex)));
    }
    return 0;
}

// What the batches of one scan share.
struct ScanPass {
    CSqliteDatabase& database;
    CWorkData& job;
    const CReplayListing& listing;
    CReplayReader& reader;
    CIndexedStamps& stamps;
    const std::vector<PendingFile>& pending;
    HeadReadAhead* ahead; // null when the heads are read in turn
    ProgressGate gate;
    ScanCounts& counts;
};

// Reads one file's head, from its head when it was read ahead. A row holds only what was read: a
// file that is no replay gets one too, so it is not read again until it changes; a file that could
// not be read gives none (its earlier row is removed, so that no earlier head of it counts, and it
// is read again next time). Either way its message joins the others.
std::optional<StoredHead> ReadHead(ScanPass& scan, const PendingFile& file, const FileHead* head) {
    CCharW path(scan.listing.files.GetAt(file.listIndex));
    const ReplayRead read = scan.reader.Read(path, head);
    if (read.notRead) {
        ++scan.counts.notRead;
        return std::nullopt;
    }
    ++scan.counts.read;
    return StoredHeadOf(read.replay);
}

// Reads the heads of pending[from, from + kScanBatch) into heads, holding no lock on the index: a
// slow disk keeps no other copy waiting. Stops at an abort; true then.
bool ReadHeads(ScanPass& scan, size_t from, std::vector<std::optional<StoredHead>>& heads) {
    const std::atomic<int>& abortRequested = scan.job.abortRequested;
    if (abortRequested.load() != 0) {
        return true; // before any file is read
    }
    const size_t to = std::min(scan.pending.size(), from + kScanBatch);
    for (size_t i = from; i < to; ++i) {
        const FileHead* head = nullptr;
        if (scan.ahead != nullptr) {
            head = scan.ahead->Take(static_cast<int>(i), abortRequested);
            if (head == nullptr) {
                return true; // while waiting for the head
            }
        }
        heads.push_back(ReadHead(scan, scan.pending[i], head));
        if (abortRequested.load() != 0 || PassGate(scan.gate, scan.job, static_cast<int>(i)) == 0) {
            return true;
        }
    }
    return false;
}

// Writes the rows of pending[from, from + heads.size()) in one short transaction; a file that
// could not be read loses its row.
int WriteRows(ScanPass& scan, size_t from, const std::vector<std::optional<StoredHead>>& heads) {
    if (heads.empty()) {
        return 0;
    }
    CSqliteTransaction transaction(scan.database);
    CIndexWriter writer(scan.database, scan.stamps);
    int status = transaction.BeginStatus();
    for (size_t i = 0; status == SQLITE_OK && i < heads.size(); ++i) {
        const PendingFile& file = scan.pending[from + i];
        status = heads[i] ? writer.Put(file.key, file.stamp, *heads[i]) : writer.Remove(file.key);
    }
    status = status == SQLITE_OK ? CommitBatch(scan.database, transaction) : status;
    return status == SQLITE_OK ? 0 : Failed(status);
}

// One batch: its heads read, then written. An abort writes what was read.
int ReadBatch(ScanPass& scan, size_t from) {
    std::vector<std::optional<StoredHead>> heads;
    const bool aborted = ReadHeads(scan, from, heads);
    if (const int written = WriteRows(scan, from, heads); written != 0) {
        return written;
    }
    return aborted ? kAborted : 0;
}

} // namespace

int UpdateReplayIndex(CSqliteDatabase& database, CWorkData& job, const CReplayListing& listing,
                      CReplayReader& reader, ScanCounts& counts) {
    counts.listed = listing.files.GetCount();
    CIndexedStamps stamps;
    const int loaded =
        LoadIndexedStamps(database, MakeFolderKeys(listing.folder), listing.recursive, stamps);
    if (loaded != 0) {
        return loaded;
    }
    Changes changes;
    if (const int found = FindChanges(listing, stamps, changes, counts); found != 0) {
        return found;
    }
    if (const int dropped = DropRows(database, listing, stamps, changes.unstamped, reader, counts);
        dropped != 0) {
        return dropped;
    }
    const std::vector<PendingFile>& pending = changes.pending;
    // The heads arrive ahead of the batches, which still take them in list order.
    HeadReadAhead ahead({kPrdHeadSize, kMaxReadBytes}, static_cast<int>(pending.size()),
                        [&](int index) {
                            const int listed = pending[static_cast<size_t>(index)].listIndex;
                            return std::u16string_view(listing.files.GetAt(listed));
                        });
    HeadReadAhead* heads = !pending.empty() && ahead.Start() ? &ahead : nullptr;
    ScanPass scan{database, job, listing, reader, stamps, pending, heads, ProgressGate(), counts};
    InitGate(scan.gate, true, job.clock->Tick(), static_cast<int>(pending.size()));
    for (size_t from = 0; from < pending.size(); from += kScanBatch) {
        if (const int status = ReadBatch(scan, from); status != 0) {
            counts.progressShown = scan.gate.lines > 0;
            return status;
        }
    }
    counts.progressShown = scan.gate.lines > 0;
    counts.rows = stamps.Rows();
    return 0;
}
