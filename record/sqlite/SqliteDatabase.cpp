/*
 * Owns an SQLite connection, prepared statements and an immediate transaction, each released by
 * its destructor. Statements and transactions borrow an opened connection, and failures travel as
 * SQLite result codes, with SQLITE_MISUSE for a connection that is not open.
 */
#include "record/sqlite/SqliteDatabase.h"

#include <chrono>
#include <sqlite3.h>
#include <thread>

CSqliteDatabase::~CSqliteDatabase() {
    Close();
}

int CSqliteDatabase::Open(const std::string& path, int busyMs) {
    Close();
    // NOMUTEX leaves the connection without a lock of its own, so two threads must not use it at
    // once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int status = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (status != SQLITE_OK) {
        // A failed open usually still yields a handle, which has to be closed.
        Close();
        return status;
    }
    sqlite3_extended_result_codes(handle, 0);
    sqlite3_busy_timeout(handle, busyMs);
    this->busyMs = busyMs;
    return SQLITE_OK;
}

void CSqliteDatabase::Close() {
    if (handle != nullptr) {
        // With statements still alive, close_v2 puts off the real close until the last one is
        // finalized.
        sqlite3_close_v2(handle);
        handle = nullptr;
    }
}

int CSqliteDatabase::Exec(const char* sql) {
    if (handle == nullptr) {
        return SQLITE_MISUSE;
    }
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
}

int CSqliteDatabase::ExecWhenFree(const char* sql) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyMs);
    int status = Exec(sql);
    // The low byte is the primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xFF is 5, SQLITE_BUSY. The
    // deadline is checked only between tries, so a try that itself waits can end after it.
    while ((status & 0xFF) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        status = Exec(sql);
    }
    return status;
}

CSqliteStatement::CSqliteStatement(CSqliteDatabase& database, const char* sql) {
    prepared = database.IsOpen()
                   ? sqlite3_prepare_v2(database.Handle(), sql, -1, &statement, nullptr)
                   : SQLITE_MISUSE;
}

CSqliteStatement::~CSqliteStatement() {
    sqlite3_finalize(statement);
}

void CSqliteStatement::BindInt64(int index, int64_t value) {
    sqlite3_bind_int64(statement, index, value);
}

void CSqliteStatement::BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

void CSqliteStatement::BindText(int index, std::string_view utf8) {
    sqlite3_bind_text64(statement, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int CSqliteStatement::Step() {
    // A failed prepare comes back from each step, so a caller checking only steps still sees it.
    return prepared == SQLITE_OK ? sqlite3_step(statement) : prepared;
}

void CSqliteStatement::Reset() {
    sqlite3_reset(statement);
    // A reset keeps the bindings; cleared, a parameter not bound again reads as NULL.
    sqlite3_clear_bindings(statement);
}

int64_t CSqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string_view CSqliteStatement::ColumnBytes(int column) const {
    // SQLite gives a null pointer for NULL and for an empty blob alike, so both become an empty
    // view.
    const void* bytes = sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return bytes == nullptr
               ? std::string_view()
               : std::string_view(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

CSqliteTransaction::CSqliteTransaction(CSqliteDatabase& database) : database(database) {
    begun = database.Exec("BEGIN IMMEDIATE");
    open = begun == SQLITE_OK;
}

CSqliteTransaction::~CSqliteTransaction() {
    if (open) {
        database.Exec("ROLLBACK");
    }
}

int CSqliteTransaction::Commit() {
    if (!open) {
        return begun;
    }
    const int status = database.Exec("COMMIT");
    // A COMMIT refused as busy leaves the transaction open (autocommit 0), so the destructor still
    // rolls back; an error that already ended it leaves nothing to undo.
    open = status != SQLITE_OK && sqlite3_get_autocommit(database.Handle()) == 0;
    return status;
}
