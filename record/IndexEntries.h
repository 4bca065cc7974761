#pragma once
// The rows of the index: one per replay file, with the stamp it had when it was read and, when it
// was a readable replay, its head.
#include "platform/FileStamp.h"
#include "record/SqliteDatabase.h"

#include <string>
#include <unordered_map>

class CPrdInfo;
struct FolderKeys;

using StampMap = std::unordered_map<std::string, FileStamp>;

// The keys and stamps of the rows under the folder (only those directly in it unless recursive).
// The SQLite result code: SQLITE_OK, or the failure.
int LoadIndexedStamps(CSqliteDatabase& database, const FolderKeys& keys, bool recursive,
                      StampMap& stamps);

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
