/*
 * Builds the column list for one part of the index rows and steps through a statement, checking
 * each row before handing it out. Next reads the part, then tests its check, its folder and its
 * place in the order; the first test that fails ends the reading with kIndexBroken. Rows that pass
 * go into the digest, which can then be compared with the one a scan keeps.
 */
#include "record/IndexRows.h"

#include "record/ReplayIndex.h"
#include "record/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

// The enumerators are column positions, so their order must match the SELECT lists in
// SelectIndexRows.
enum StampColumn { kStampPath, kSize, kModified, kChanged, kFileId, kStampCheck, kStoredHeadCheck };
enum HeadColumn { kHeadPath, kReadable, kPlayed, kName1, kName2, kGames1, kGames2, kHeadCheck };

uint64_t Stored(const CSqliteStatement& statement, int column) {
    return static_cast<uint64_t>(statement.ColumnInt64(column));
}

} // namespace

std::string SelectIndexRows(RowPart part, const char* fromWhere) {
    const char* columns = part == RowPart::Stamp
                              ? "SELECT path, size, mtime, ctime, inode, stampcheck, headcheck "
                              : "SELECT path, readable, played, name1, name2, games1, games2,"
                                " headcheck ";
    return columns + std::string(fromWhere);
}

int CIndexRowReader::Next() {
    const int status = statement.Step();
    if (status == SQLITE_DONE) {
        return 0;
    }
    if (status != SQLITE_ROW) {
        return ClassifyIndexStatus(status);
    }
    // ReadPart has to run first, since it fills in the key that the other two test.
    if (!ReadPart() || !InFolder() || !InOrder()) {
        return kIndexBroken;
    }
    digest.Add(headCheck);
    if (order == RowOrder::ByKey) {
        // A copy, because the key is a view that lasts only until the statement steps again.
        lastKey.assign(row.key);
        first = false;
    }
    return 1;
}

// Whether the part read matches its check.
bool CIndexRowReader::ReadPart() {
    if (part == RowPart::Stamp) {
        row.key = statement.ColumnBytes(kStampPath);
        row.stamp.size = statement.ColumnInt64(kSize);
        row.stamp.modifiedNs = statement.ColumnInt64(kModified);
        row.stamp.changeNs = statement.ColumnInt64(kChanged);
        row.stamp.fileId = Stored(statement, kFileId);
        // Passed on unverified: the stamp check does not cover it, and the head columns are not
        // selected here.
        headCheck = Stored(statement, kStoredHeadCheck);
        return StampCheck(row.key, row.stamp) == Stored(statement, kStampCheck);
    }
    row.key = statement.ColumnBytes(kHeadPath);
    row.head.readable = statement.ColumnInt64(kReadable) != 0;
    row.head.played = statement.ColumnBytes(kPlayed);
    row.head.name1 = statement.ColumnBytes(kName1);
    row.head.name2 = statement.ColumnBytes(kName2);
    row.head.games1 = statement.ColumnInt64(kGames1);
    row.head.games2 = statement.ColumnInt64(kGames2);
    // Computed from the columns just read, so the digest gets a value that matches the row's
    // contents.
    headCheck = HeadCheck(row.key, row.head);
    return headCheck == Stored(statement, kHeadCheck);
}

bool CIndexRowReader::InFolder() const {
    if (recursive) {
        // A key equal to the prefix names no file under the folder, so it must be longer.
        return row.key.size() > keys.prefix.size() && row.key.starts_with(keys.prefix);
    }
    const size_t slash = row.key.rfind('/');
    return slash != std::string_view::npos && row.key.substr(0, slash) == keys.folder;
}

bool CIndexRowReader::InOrder() const {
    // The comparison is strict, so a repeated key fails as well as one that goes backwards. The
    // first row has nothing to be compared with.
    return order == RowOrder::AsAsked || first || std::string_view(lastKey) < row.key;
}
