#pragma once
// The replay index: one SQLite file in the program folder holding the head of every replay the
// scans have read, keyed by the replay's path. It is a cache that the replays can always rebuild,
// so a file it cannot use is set aside or replaced rather than trusted or repaired.
#include "platform/FileLock.h"
#include "record/sqlite/SqliteDatabase.h"

#include <string>

inline constexpr const char* kReplayIndexFileName = "replay-index.sqlite";
// Beside the index: every copy that has the index open holds this file's lock shared.
inline constexpr const char* kIndexLockSuffix = "-lock";
// How long a lock that another copy holds is waited for: long enough for its batch to commit,
// short enough that a stuck copy is noticed.
inline constexpr int kIndexBusyWaitMs = 3000;

// Why an operation on the index failed. Far from every SQLite result code (none is negative)
// and from the other statuses the record passes along.
enum IndexFailure : int {
    // Corrupt, not ours, or from a newer version: set aside and rebuild.
    kIndexBroken = -1001,
    // Cannot be opened or written (read-only, disk full, too many open files, an I/O error):
    // work in memory this time.
    kIndexUnusable = -1002,
    // Locked by another copy: work in memory this time.
    kIndexInUse = -1005,
    // The rows read are not those the scan left: damage, or another copy's writes in between.
    // The file's integrity check tells which.
    kIndexDisagrees = -1003,
    // SQLite could not get the memory it needed: the job fails, as on any shortage of memory;
    // the file is not to blame, and an index in memory would need more.
    kIndexOutOfMemory = -1004,
};

// The failure an SQLite result code stands for.
IndexFailure ClassifyIndexStatus(int sqliteStatus);

class CReplayIndex {
public:
    explicit CReplayIndex(int busyWaitMs = kIndexBusyWaitMs) : busyWaitMs(busyWaitMs) {}
    CReplayIndex(const CReplayIndex&) = delete;
    CReplayIndex& operator=(const CReplayIndex&) = delete;
    ~CReplayIndex();

    // Opens the index at path (UTF-8), making it when missing. A broken file is set aside and
    // made anew; when the file cannot be used at all an index in memory serves this run. note
    // receives the log line that says so. 0, kIndexOutOfMemory, or -1 when not even the memory
    // index could be made.
    int Open(const std::string& path, std::u16string& note);
    // After an operation failed with failure: sets the file aside and makes it anew, or moves to
    // memory, as Open does (a disagreement moves to memory when the file checks out whole). 0
    // when a fresh index is ready; kIndexOutOfMemory, with nothing changed, for that failure.
    int Recover(IndexFailure failure, std::u16string& note);
    // Closes the index; the last copy to close it leaves its write-ahead log empty.
    void Close();

    CSqliteDatabase& Database() { return database; }
    bool InMemory() const { return inMemory; }
    // In memory because another copy held the file (the note said so).
    bool HeldElsewhere() const { return heldElsewhere; }

private:
    int OpenFile();
    // Waits up to busyWaitMs for a copy that holds the file alone (setting it aside, or emptying
    // its log as it closes) to let go.
    bool HoldShared();
    int SetAsideAndReopen(int failure, std::u16string& note);
    // inUse: another copy is in the way, which the note then says.
    int OpenInMemory(bool inUse, std::u16string& note);

    CSqliteDatabase database;
    // Held shared while the file is open, so that no other copy moves it away meanwhile.
    CFileLock lock;
    std::string path;
    int busyWaitMs;
    bool inMemory = false;
    bool heldElsewhere = false;
};
