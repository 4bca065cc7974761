#include "record/IndexSchema.h"

#include "record/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

// Run inside a write transaction, so that two copies making the same new file both succeed.
constexpr const char* kCreateSchema = "CREATE TABLE IF NOT EXISTS replay("
                                      " path BLOB PRIMARY KEY,"
                                      " folder BLOB NOT NULL,"
                                      " size INTEGER NOT NULL,"
                                      " mtime INTEGER NOT NULL,"
                                      " ctime INTEGER NOT NULL,"
                                      " inode INTEGER NOT NULL,"
                                      " readable INTEGER NOT NULL,"
                                      " played TEXT NOT NULL,"
                                      " name1 TEXT NOT NULL,"
                                      " name2 TEXT NOT NULL,"
                                      " games1 INTEGER NOT NULL,"
                                      " games2 INTEGER NOT NULL,"
                                      " stampcheck INTEGER NOT NULL,"
                                      " headcheck INTEGER NOT NULL) WITHOUT ROWID;"
                                      "CREATE INDEX IF NOT EXISTS replay_folder ON replay(folder);"
                                      "PRAGMA application_id = 1364347185;"
                                      "PRAGMA user_version = 2;";
// An index of an earlier version is made anew in place rather than converted: its rows lack parts
// of the stamp, so none of them could vouch for its file, and every file is read again anyway.
constexpr const char* kDropEarlierSchema = "DROP INDEX IF EXISTS replay_folder;"
                                           "DROP TABLE IF EXISTS replay;";
static_assert(kIndexApplicationId == 1364347185 && kIndexSchemaVersion == 2,
              "the schema text carries both numbers");

enum class FileKind {
    Empty,   // a new file: the schema is to be made
    Earlier, // an index that an earlier version wrote
    Current, // an index of this version
    Newer,   // an index that a later version wrote
    Foreign, // some other database
};

// Reads only, so a file that is not ours, or is a later version's, is set aside unchanged. One
// statement, so the three numbers come from one state of the file even while another copy makes
// its schema.
int ReadFileKind(CSqliteDatabase& database, FileKind& kind) {
    CSqliteStatement statement(database,
                               "SELECT (SELECT application_id FROM pragma_application_id),"
                               " (SELECT user_version FROM pragma_user_version),"
                               " (SELECT count(*) FROM sqlite_schema)");
    const int status = statement.Step();
    if (status != SQLITE_ROW) {
        return status;
    }
    const int64_t application = statement.ColumnInt64(0);
    const int64_t version = statement.ColumnInt64(1);
    const int64_t objects = statement.ColumnInt64(2);
    if (objects == 0 && application == 0 && version == 0) {
        kind = FileKind::Empty;
    } else if (application != kIndexApplicationId) {
        kind = FileKind::Foreign;
    } else {
        kind = version > kIndexSchemaVersion   ? FileKind::Newer
               : version < kIndexSchemaVersion ? FileKind::Earlier
                                               : FileKind::Current;
    }
    return SQLITE_OK;
}

int Refusal(FileKind kind) {
    return kind == FileKind::Newer ? kIndexNewer : SQLITE_NOTADB;
}

// Looks again once no other copy can write: another one may have made the schema meanwhile.
// The rows of an earlier version go.
int MakeSchema(CSqliteDatabase& database) {
    CSqliteTransaction transaction(database);
    FileKind kind = FileKind::Empty;
    int status = transaction.BeginStatus();
    status = status == SQLITE_OK ? ReadFileKind(database, kind) : status;
    if (status != SQLITE_OK) {
        return status;
    }
    if (kind == FileKind::Newer || kind == FileKind::Foreign) {
        return Refusal(kind);
    }
    if (kind == FileKind::Current) {
        return SQLITE_OK; // another copy made it first
    }
    status = kind == FileKind::Earlier ? database.Exec(kDropEarlierSchema) : SQLITE_OK;
    status = status == SQLITE_OK ? database.Exec(kCreateSchema) : status;
    return status == SQLITE_OK ? transaction.Commit() : status;
}

} // namespace

int CheckIndexSchema(CSqliteDatabase& database) {
    FileKind kind = FileKind::Empty;
    if (const int status = ReadFileKind(database, kind); status != SQLITE_OK) {
        return status;
    }
    if (kind == FileKind::Newer || kind == FileKind::Foreign) {
        return Refusal(kind);
    }
    // The index is a cache: after a crash the last transactions may be lost, never the file. Once
    // its batches are in the file, the log is cut back to a small size.
    const int status = database.ExecWhenFree("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                             "PRAGMA journal_size_limit=1048576");
    if (status != SQLITE_OK) {
        return status;
    }
    // No integrity check of the whole file here: its cost grows with every folder ever scanned.
    // Damage is found where rows are read: a damaged page answers SQLITE_CORRUPT, a changed row
    // fails its check, and rows lost or moved make the query disagree with the scan.
    return kind == FileKind::Current ? SQLITE_OK : MakeSchema(database);
}
