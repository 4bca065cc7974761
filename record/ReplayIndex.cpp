#include "record/ReplayIndex.h"

#include "platform/FilesEntry.h"
#include "platform/Utf8.h"
#include "record/IndexSchema.h"

#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace {

constexpr int kMaxAsideNumber = 999;

// The first of path.broken, path.broken-2, ... that no entry uses.
std::string FreeAsideName(const std::string& path) {
    const std::string base = path + ".broken";
    std::string name = base;
    // With .broken and .broken-2 taken the result is .broken-3; the cap bounds the number of
    // probes.
    for (int number = 2; EntryExists(name) && number <= kMaxAsideNumber; ++number) {
        name = base + "-" + std::to_string(number);
    }
    return name;
}

// Moves the file and its write-ahead log out of the way together, so the new index cannot pick
// up the old one's log.
std::string SetAside(const std::string& path) {
    const std::string aside = FreeAsideName(path);
    RenameEntry(path, aside);
    if (EntryExists(path + "-wal")) {
        RenameEntry(path + "-wal", aside + "-wal");
    }
    // The shared-memory file holds only what SQLite can rebuild from the log, so it is deleted,
    // not kept.
    RemoveEntry(path + "-shm");
    return aside;
}

// SQLite's full check: b-tree order, every page's structure and each row against the folder
// index. Quicker checks miss keys out of order.
bool PassesIntegrityCheck(CSqliteDatabase& database) {
    CSqliteStatement check(database, "PRAGMA integrity_check(1)");
    return check.Step() == SQLITE_ROW && check.ColumnBytes(0) == "ok";
}

std::u16string Line(const std::string& path, const char16_t* middle) {
    return Utf8ToUtf16(path) + middle;
}

// Why this run works in memory: the index's folder is missing (the program folder could not be
// made), another copy holds the file, or the file could not be opened or written.
std::u16string MemoryNote(const std::string& path, bool inUse) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    if (ProbePath(folder.empty() ? "/" : folder) != PathKind::Folder) {
        return Line(folder,
                    u"が作れなかったから、今回はメモリの中で索引を作るよー！ ＞∩（＞ヮ＜）q");
    }
    return Line(path,
                inUse ? u"が使えなかったから（ほかのQuorvaneが使用中かも）、"
                        u"今回はメモリの中で索引を作るよー！ ＞∩（＞ヮ＜）q"
                      : u"が使えなかったから、今回はメモリの中で索引を作るよー！ ＞∩（＞ヮ＜）q");
}

} // namespace

IndexFailure ClassifyIndexStatus(int sqliteStatus) {
    switch (sqliteStatus & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // a table or column that a sound index has is missing
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
        return kIndexBroken;
    case SQLITE_NOMEM:
        return kIndexOutOfMemory;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kIndexInUse;
    default:
        return kIndexUnusable;
    }
}

CReplayIndex::~CReplayIndex() {
    Close();
}

int CReplayIndex::Open(const std::string& indexPath, std::u16string& note) {
    Close();
    path = indexPath;
    inMemory = false;
    heldElsewhere = false;
    if (lock.Open(path + kIndexLockSuffix) != 0) {
        return OpenInMemory(false, note);
    }
    if (!HoldShared()) {
        return OpenInMemory(true, note);
    }
    const int status = OpenFile();
    if (status == SQLITE_OK) {
        return 0;
    }
    return status == kIndexNewer ? SetAsideAndReopen(status, note)
                                 : Recover(ClassifyIndexStatus(status), note);
}

int CReplayIndex::Recover(IndexFailure failure, std::u16string& note) {
    if (failure == kIndexOutOfMemory) {
        return kIndexOutOfMemory;
    }
    if (failure == kIndexDisagrees && !inMemory) {
        // Sound throughout: the rows changed because another copy wrote them meanwhile.
        failure = PassesIntegrityCheck(database) ? kIndexInUse : kIndexBroken;
    }
    if (failure == kIndexBroken && !inMemory) {
        return SetAsideAndReopen(failure, note);
    }
    return OpenInMemory(failure == kIndexInUse, note);
}

void CReplayIndex::Close() {
    // The last copy to close empties the write-ahead log, so no log is left taking up room; with
    // another copy still working the log is its to keep.
    if (database.IsOpen() && !inMemory && lock.TryExclusive()) {
        database.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    // The file first: the lock guards it until it is closed.
    database.Close();
    lock.Close();
}

int CReplayIndex::OpenFile() {
    const int status = database.Open(path, busyWaitMs);
    return status != SQLITE_OK ? status : CheckIndexSchema(database);
}

bool CReplayIndex::HoldShared() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyWaitMs);
    while (!lock.TryShared()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int CReplayIndex::SetAsideAndReopen(int failure, std::u16string& note) {
    // Only a file that no other copy has open may be moved: renaming another copy's file would
    // part it from its log, and it would go on writing into a file nobody reads.
    if (!lock.TryExclusive()) {
        return OpenInMemory(true, note);
    }
    database.Close();
    const std::string aside = SetAside(path);
    note = Line(path, failure == kIndexNewer ? u"は新しい版のQuorvaneの索引だから、"
                                             : u"は壊れていたから、");
    note += Utf8ToUtf16(aside) + u"によけて作り直すよー！ ＞∩（＞ヮ＜）q";
    const int status = OpenFile();
    lock.TryShared(); // the new file is made: other copies may open it now
    if (status == SQLITE_OK || status == SQLITE_NOMEM) {
        return status == SQLITE_OK ? 0 : kIndexOutOfMemory;
    }
    std::u16string memoryNote;
    const int memory = OpenInMemory(ClassifyIndexStatus(status) == kIndexInUse, memoryNote);
    note += u"\r\n" + memoryNote;
    return memory;
}

int CReplayIndex::OpenInMemory(bool inUse, std::u16string& note) {
    Close();
    inMemory = true;
    heldElsewhere = inUse;
    note = MemoryNote(path, inUse);
    int status = database.Open(":memory:", 0);
    status = status == SQLITE_OK ? CheckIndexSchema(database) : status;
    return status == SQLITE_OK ? 0 : status == SQLITE_NOMEM ? kIndexOutOfMemory : -1;
}
