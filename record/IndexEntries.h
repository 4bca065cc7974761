#pragma once
// The rows of the index: one per replay file, with the stamp it had when it was read and, when it
// was a readable replay, its head.
#include "platform/FileStamp.h"
#include "record/sqlite/SqliteDatabase.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CPrdInfo;
struct FolderKeys;

// The stamps of a folder's rows by key, the keys kept in one block. Each row whose file is listed
// is marked as seen; the rows never seen are those of files that are gone.
class CIndexedStamps {
public:
    void Add(std::string_view key, const FileStamp& stamp);
    // Makes the rows added so far findable by key.
    void Index();
    // The stamp of key's row, now marked as seen; null when key has no row.
    const FileStamp* See(std::string_view key);
    std::vector<std::string> Unseen() const;

private:
    struct Row {
        size_t offset; // of the key in keys
        size_t length;
        FileStamp stamp;
        bool seen = false;
    };
    std::string_view KeyOf(const Row& row) const;

    std::string keys;
    std::vector<Row> rows;
    std::unordered_map<std::string_view, size_t> lookup;
};

// The keys and stamps of the rows under the folder (only those directly in it unless recursive).
// The SQLite result code: SQLITE_OK, or the failure.
int LoadIndexedStamps(CSqliteDatabase& database, const FolderKeys& keys, bool recursive,
                      CIndexedStamps& stamps);

// Writes rows inside the caller's transaction.
class CIndexWriter {
public:
    explicit CIndexWriter(CSqliteDatabase& database);

    // Adds or replaces the row of key; info null marks a file that is not a readable replay.
    int Put(const std::string& key, const FileStamp& stamp, const CPrdInfo* info);
    int Remove(const std::string& key);

private:
    CSqliteStatement put;
    CSqliteStatement remove;
};
