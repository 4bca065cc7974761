#pragma once
// The rows of the index: one per replay file, with the stamp it had when it was read and, when it
// was a readable replay, its head.
#include "platform/FileStamp.h"
#include "record/IndexRow.h"
#include "record/sqlite/SqliteDatabase.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CPrdInfo;
struct FolderKeys;

// A file's head as a row stores it, taken from the replay when it is read.
struct StoredHead {
    bool readable = false;
    std::string played; // UTF-8, as the names
    std::string name1;
    std::string name2;
    int games1 = 0;
    int games2 = 0;

    IndexRowHead View() const;
};

// info null: a file that is not a readable replay.
StoredHead StoredHeadOf(const CPrdInfo* info);

// The stamps of a folder's rows by key, the keys kept in one block. Each row whose file is listed
// is marked as seen; the rows never seen are those of files that are gone. The writes of the scan
// are told to it, so it knows which rows the folder holds once the scan is done.
class CIndexedStamps {
public:
    // check: the row's head check.
    void Add(std::string_view key, const FileStamp& stamp, uint64_t check);
    // Makes the rows added so far findable by key.
    void Index();
    // The stamp of key's row, now marked as seen; null when key has no row.
    const FileStamp* See(std::string_view key);
    std::vector<std::string> Unseen() const;

    // key's row was written with the head check check, or removed.
    void Wrote(const std::string& key, uint64_t check);
    void Removed(std::string_view key);
    // The folder's rows: those added, as the writes since have left them.
    const RowSetDigest& Rows() const { return folderRows; }

private:
    struct Row {
        size_t offset; // of the key in keys
        size_t length;
        FileStamp stamp;
        uint64_t check;
        bool seen = false;
    };
    std::string_view KeyOf(const Row& row) const;
    Row* Find(std::string_view key);

    std::string keys;
    std::vector<Row> rows;
    std::unordered_map<std::string_view, size_t> lookup;
    std::unordered_map<std::string, uint64_t> newRows; // written, of keys that had no row
    RowSetDigest folderRows;
};

// The keys and stamps of the rows under the folder (only those directly in it unless recursive),
// each row checked: 0, or the IndexFailure.
int LoadIndexedStamps(CSqliteDatabase& database, const FolderKeys& keys, bool recursive,
                      CIndexedStamps& stamps);

// Writes rows inside the caller's transaction, and tells stamps of each.
class CIndexWriter {
public:
    CIndexWriter(CSqliteDatabase& database, CIndexedStamps& stamps);

    // Adds or replaces the row of key. SQLite result codes.
    int Put(const std::string& key, const FileStamp& stamp, const StoredHead& head);
    int Remove(const std::string& key);

private:
    CSqliteStatement put;
    CSqliteStatement remove;
    CIndexedStamps& stamps;
};
