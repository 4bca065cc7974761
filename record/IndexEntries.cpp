#include "record/IndexEntries.h"

#include "platform/Utf8.h"
#include "record/IndexKeys.h"
#include "replay/CPrdInfo.h"

#include <sqlite3.h>

namespace {

constexpr const char* kStampsUnder =
    "SELECT path, size, mtime, ctime, inode FROM replay WHERE path >= ?1 AND path < ?2";
constexpr const char* kStampsIn =
    "SELECT path, size, mtime, ctime, inode FROM replay WHERE folder = ?1";
constexpr const char* kPut =
    "INSERT OR REPLACE INTO replay"
    "(path, folder, size, mtime, ctime, inode, readable, played, name1, name2, games1, games2)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)";
constexpr const char* kRemove = "DELETE FROM replay WHERE path = ?1";

std::string Utf8Of(const CCharW& text) {
    return Utf16ToUtf8(text.GetText());
}

} // namespace

void CIndexedStamps::Add(std::string_view key, const FileStamp& stamp) {
    rows.push_back(Row{keys.size(), key.size(), stamp});
    keys.append(key);
}

void CIndexedStamps::Index() {
    lookup.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        lookup.emplace(KeyOf(rows[i]), i);
    }
}

const FileStamp* CIndexedStamps::See(std::string_view key) {
    const auto found = lookup.find(key);
    if (found == lookup.end()) {
        return nullptr;
    }
    Row& row = rows[found->second];
    row.seen = true;
    return &row.stamp;
}

std::vector<std::string> CIndexedStamps::Unseen() const {
    std::vector<std::string> unseen;
    for (const Row& row : rows) {
        if (!row.seen) {
            unseen.emplace_back(KeyOf(row));
        }
    }
    return unseen;
}

std::string_view CIndexedStamps::KeyOf(const Row& row) const {
    return std::string_view(keys).substr(row.offset, row.length);
}

int LoadIndexedStamps(CSqliteDatabase& database, const FolderKeys& keys, bool recursive,
                      CIndexedStamps& stamps) {
    CSqliteStatement statement(database, recursive ? kStampsUnder : kStampsIn);
    BindFolder(statement, keys, recursive);
    int status = SQLITE_OK;
    while ((status = statement.Step()) == SQLITE_ROW) {
        stamps.Add(statement.ColumnBytes(0),
                   FileStamp{statement.ColumnInt64(1), statement.ColumnInt64(2),
                             statement.ColumnInt64(3),
                             static_cast<unsigned long long>(statement.ColumnInt64(4))});
    }
    stamps.Index();
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

CIndexWriter::CIndexWriter(CSqliteDatabase& database)
    : put(database, kPut), remove(database, kRemove) {}

int CIndexWriter::Put(const std::string& key, const FileStamp& stamp, const CPrdInfo* info) {
    put.Reset();
    put.BindBlob(1, key);
    put.BindBlob(2, FolderOfKey(key));
    put.BindInt64(3, stamp.size);
    put.BindInt64(4, stamp.modifiedNs);
    put.BindInt64(5, stamp.changeNs);
    put.BindInt64(6, static_cast<int64_t>(stamp.fileId));
    put.BindInt64(7, info != nullptr ? 1 : 0);
    put.BindText(8, info != nullptr ? Utf8Of(info->dateTime) : std::string());
    put.BindText(9, info != nullptr ? Utf8Of(info->player1Name) : std::string());
    put.BindText(10, info != nullptr ? Utf8Of(info->player2Name) : std::string());
    put.BindInt64(11, info != nullptr ? info->player1Games : 0);
    put.BindInt64(12, info != nullptr ? info->player2Games : 0);
    const int status = put.Step();
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

int CIndexWriter::Remove(const std::string& key) {
    remove.Reset();
    remove.BindBlob(1, key);
    const int status = remove.Step();
    return status == SQLITE_DONE ? SQLITE_OK : status;
}
