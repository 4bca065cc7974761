/*
 * Turns a folder into the key bounds and the column value that select its rows, and binds
 * whichever of them the query uses.
 */
#include "record/IndexKeys.h"

#include "platform/FileNames.h"
#include "record/sqlite/SqliteDatabase.h"

FolderKeys MakeFolderKeys(const std::u16string& folder) {
    FolderKeys keys;
    keys.prefix = TextToFileName(folder);
    // The root "/" keeps its single slash, and its folder column is then empty.
    if (keys.prefix.empty() || keys.prefix.back() != '/') {
        keys.prefix += '/';
    }
    keys.end = keys.prefix;
    // For "a/b/" the end is "a/b0", above every key that starts with "a/b/".
    keys.end.back() = '/' + 1;
    keys.folder = FolderOfKey(keys.prefix);
    return keys;
}

std::string FolderOfKey(const std::string& key) {
    const size_t slash = key.rfind('/');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

void BindFolder(CSqliteStatement& statement, const FolderKeys& keys, bool recursive) {
    if (recursive) {
        statement.BindBlob(1, keys.prefix);
        statement.BindBlob(2, keys.end);
    } else {
        statement.BindBlob(1, keys.folder);
    }
}
