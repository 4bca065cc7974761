#include "record/IndexSchema.h"

#include "record/sqlite/SqliteDatabase.h"

#include <sqlite3.h>

namespace {

constexpr const char* kCreateSchema = "BEGIN IMMEDIATE;"
                                      "CREATE TABLE replay("
                                      " path BLOB PRIMARY KEY,"
                                      " folder BLOB NOT NULL,"
                                      " size INTEGER NOT NULL,"
                                      " mtime INTEGER NOT NULL,"
                                      " readable INTEGER NOT NULL,"
                                      " played TEXT NOT NULL,"
                                      " name1 TEXT NOT NULL,"
                                      " name2 TEXT NOT NULL,"
                                      " games1 INTEGER NOT NULL,"
                                      " games2 INTEGER NOT NULL) WITHOUT ROWID;"
                                      "CREATE INDEX replay_folder ON replay(folder);"
                                      "PRAGMA application_id = 1364347185;"
                                      "PRAGMA user_version = 1;"
                                      "COMMIT;";
static_assert(kIndexApplicationId == 1364347185 && kIndexSchemaVersion == 1,
              "the schema text carries both numbers");

// The single integer a pragma or count answers, or the error's result code in status.
int64_t ReadNumber(CSqliteDatabase& database, const char* sql, int& status) {
    CSqliteStatement statement(database, sql);
    status = statement.Step();
    if (status != SQLITE_ROW) {
        return 0;
    }
    status = SQLITE_OK;
    return statement.ColumnInt64(0);
}

// Reads only, so a file that is not ours, or is a later version's, is set aside unchanged.
int CheckVersion(CSqliteDatabase& database, bool& empty) {
    int status = SQLITE_OK;
    const int64_t application = ReadNumber(database, "PRAGMA application_id", status);
    const int64_t version = status ? 0 : ReadNumber(database, "PRAGMA user_version", status);
    const int64_t objects =
        status ? 0 : ReadNumber(database, "SELECT count(*) FROM sqlite_schema", status);
    if (status != SQLITE_OK) {
        return status;
    }
    empty = objects == 0 && application == 0 && version == 0;
    if (!empty && application != kIndexApplicationId) {
        return SQLITE_NOTADB;
    }
    return version > kIndexSchemaVersion ? kIndexNewer : SQLITE_OK;
}

} // namespace

int CheckIndexSchema(CSqliteDatabase& database) {
    bool empty = false;
    if (const int status = CheckVersion(database, empty); status != SQLITE_OK) {
        return status;
    }
    // The index is a cache: after a crash the last transactions may be lost, never the file.
    const int status = database.Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    if (status != SQLITE_OK) {
        return status;
    }
    // No integrity check of the whole file here: it would cost as much as a rescan's other work.
    // A damaged page answers SQLITE_CORRUPT when the scan or the query reaches it, and the
    // caller then sets the file aside just the same.
    return empty ? database.Exec(kCreateSchema) : SQLITE_OK;
}
