/*
 * Loads the stamps of a folder's index rows, tracks which of them are seen again, and writes or
 * removes rows. LoadIndexedStamps fills a CIndexedStamps from checked rows and then builds its
 * lookup; See marks rows, and Unseen lists the keys left over. CIndexWriter reports each
 * successful statement back to the same object, whose digest of head checks thus follows the table
 * without reading it again.
 */
#include "record/IndexEntries.h"

#include "platform/Utf8.h"
#include "record/IndexKeys.h"
#include "record/IndexRows.h"
#include "replay/CPrdInfo.h"

#include <sqlite3.h>

namespace {

// A half-open range: the end key itself is outside it.
constexpr const char* kStampsUnder = "FROM replay WHERE path >= ?1 AND path < ?2";
constexpr const char* kStampsIn = "FROM replay WHERE folder = ?1";
constexpr const char* kPut = "INSERT OR REPLACE INTO replay"
                             "(path, folder, size, mtime, ctime, inode, readable, played, name1,"
                             " name2, games1, games2, stampcheck, headcheck) VALUES"
                             " (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";
constexpr const char* kRemove = "DELETE FROM replay WHERE path = ?1";

std::string Utf8Of(const CCharW& text) {
    return Utf16ToUtf8(text.GetText());
}

} // namespace

IndexRowHead StoredHead::View() const {
    return IndexRowHead{readable, played, name1, name2, games1, games2};
}

StoredHead StoredHeadOf(const CPrdInfo* info) {
    // With info null the defaults stand: unreadable, empty texts and no games.
    StoredHead head;
    if (info != nullptr) {
        head.readable = true;
        head.played = Utf8Of(info->dateTime);
        head.name1 = Utf8Of(info->player1Name);
        head.name2 = Utf8Of(info->player2Name);
        head.games1 = info->player1Games;
        head.games2 = info->player2Games;
    }
    return head;
}

void CIndexedStamps::Add(std::string_view key, const FileStamp& stamp, uint64_t check) {
    // The offset is the length of the block before the key is appended. Rows hold offsets rather
    // than views because the block may move as it grows.
    rows.push_back(Row{keys.size(), key.size(), stamp, check});
    keys.append(key);
    folderRows.Add(check);
}

void CIndexedStamps::Index() {
    lookup.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The lookup's keys are views into the key block, so this has to run after the last Add; a
        // later append could leave them dangling.
        lookup.emplace(KeyOf(rows[i]), i);
    }
}

const FileStamp* CIndexedStamps::See(std::string_view key) {
    Row* row = Find(key);
    if (row == nullptr) {
        return nullptr;
    }
    row->seen = true;
    // Points into rows, so it holds only as long as no row is added.
    return &row->stamp;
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

void CIndexedStamps::Wrote(const std::string& key, uint64_t check) {
    Row* row = Find(key);
    // Finds where the key's last written check is kept: in its loaded row, or in newRows for a key
    // that had none.
    uint64_t* written = row != nullptr ? &row->check : nullptr;
    if (written == nullptr) {
        const auto [slot, added] = newRows.try_emplace(key, check);
        // The first write of a new key has no earlier check to take out of the digest.
        if (added) {
            folderRows.Add(check);
            return;
        }
        written = &slot->second;
    }
    // A replaced row swaps its check and leaves the row count alone: with an old check of 5 and a
    // new one of 9, the sum rises by 4.
    folderRows.Remove(*written);
    folderRows.Add(check);
    *written = check;
}

void CIndexedStamps::Removed(std::string_view key) {
    if (const Row* row = Find(key); row != nullptr) {
        folderRows.Remove(row->check);
    }
}

std::string_view CIndexedStamps::KeyOf(const Row& row) const {
    return std::string_view(keys).substr(row.offset, row.length);
}

CIndexedStamps::Row* CIndexedStamps::Find(std::string_view key) {
    const auto found = lookup.find(key);
    return found == lookup.end() ? nullptr : &rows[found->second];
}

int LoadIndexedStamps(CSqliteDatabase& database, const FolderKeys& keys, bool recursive,
                      CIndexedStamps& stamps) {
    CSqliteStatement statement(
        database, SelectIndexRows(RowPart::Stamp, recursive ? kStampsUnder : kStampsIn).c_str());
    BindFolder(statement, keys, recursive);
    CIndexRowReader reader(statement, keys, recursive, RowPart::Stamp, RowOrder::ByKey);
    int status = 0;
    while ((status = reader.Next()) == 1) {
        // Reading the stamp part gives the head check as stored, which is enough for the digest
        // without loading the head.
        stamps.Add(reader.Row().key, reader.Row().stamp, reader.RowHeadCheck());
    }
    stamps.Index();
    // The loop ends on 0 after the last row or on a failure, and either goes to the caller; after
    // a failure stamps holds only the rows read before it.
    return status;
}

CIndexWriter::CIndexWriter(CSqliteDatabase& database, CIndexedStamps& stamps)
    : put(database, kPut), remove(database, kRemove), stamps(stamps) {}

int CIndexWriter::Put(const std::string& key, const FileStamp& stamp, const StoredHead& head) {
    const uint64_t check = HeadCheck(key, head.View());
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    put.Reset();
    put.BindBlob(1, key);
    put.BindBlob(2, FolderOfKey(key));
    put.BindInt64(3, stamp.size);
    put.BindInt64(4, stamp.modifiedNs);
    put.BindInt64(5, stamp.changeNs);
    // SQLite integers are signed 64-bit; the cast keeps the bits, and the reader casts them back.
    put.BindInt64(6, static_cast<int64_t>(stamp.fileId));
    put.BindInt64(7, head.readable ? 1 : 0);
    put.BindText(8, head.played);
    put.BindText(9, head.name1);
    put.BindText(10, head.name2);
    put.BindInt64(11, head.games1);
    put.BindInt64(12, head.games2);
    put.BindInt64(13, static_cast<int64_t>(StampCheck(key, stamp)));
    put.BindInt64(14, static_cast<int64_t>(check));
    const int status = put.Step();
    if (status != SQLITE_DONE) {
        return status;
    }
    // Told only after the step succeeded, so a failed write leaves the digest as it was.
    stamps.Wrote(key, check);
    return SQLITE_OK;
}

int CIndexWriter::Remove(const std::string& key) {
    remove.Reset();
    remove.BindBlob(1, key);
    const int status = remove.Step();
    // Deleting a key that has no row also ends in SQLITE_DONE.
    if (status != SQLITE_DONE) {
        return status;
    }
    stamps.Removed(key);
    return SQLITE_OK;
}
