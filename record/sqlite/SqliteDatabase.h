#pragma once
// A small owner of an SQLite connection and its prepared statements. Values reach SQL only as
// bound parameters; the SQL texts are the program's own constants.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class CSqliteDatabase {
public:
    CSqliteDatabase() = default;
    CSqliteDatabase(const CSqliteDatabase&) = delete;
    CSqliteDatabase& operator=(const CSqliteDatabase&) = delete;
    ~CSqliteDatabase();

    // Opens (creating when missing) the database file, or a private one in memory for ":memory:".
    // The SQLite result code; waits up to busyMs for another connection's lock.
    int Open(const std::string& path, int busyMs);
    void Close();
    bool IsOpen() const { return handle != nullptr; }
    // Runs fixed SQL without parameters; the result code of the first statement that failed.
    int Exec(const char* sql);
    // Exec, tried again while it answers SQLITE_BUSY, up to the wait Open was given: for the
    // statements that SQLite refuses at once instead of waiting, such as a change of the journal
    // mode while another connection changes it too.
    int ExecWhenFree(const char* sql);
    sqlite3* Handle() const { return handle; }

private:
    sqlite3* handle = nullptr;
    int busyMs = 0;
};

class CSqliteStatement {
public:
    CSqliteStatement(CSqliteDatabase& database, const char* sql);
    CSqliteStatement(const CSqliteStatement&) = delete;
    CSqliteStatement& operator=(const CSqliteStatement&) = delete;
    ~CSqliteStatement();

    // The result code of preparing it; nothing else works unless it is SQLITE_OK.
    int PrepareStatus() const { return prepared; }
    void BindInt64(int index, int64_t value);
    // The bytes are copied, so the caller's buffer may change before the next step.
    void BindBlob(int index, std::string_view bytes);
    void BindText(int index, std::string_view utf8);
    // SQLITE_ROW, SQLITE_DONE or the error's result code.
    int Step();
    // Ready to run again with new parameters.
    void Reset();

    int64_t ColumnInt64(int column) const;
    // Valid until the next step or reset.
    std::string_view ColumnBytes(int column) const;

private:
    sqlite3_stmt* statement = nullptr;
    int prepared = 0;
};

// BEGIN IMMEDIATE on construction; rolled back unless committed.
class CSqliteTransaction {
public:
    explicit CSqliteTransaction(CSqliteDatabase& database);
    CSqliteTransaction(const CSqliteTransaction&) = delete;
    CSqliteTransaction& operator=(const CSqliteTransaction&) = delete;
    ~CSqliteTransaction();

    int BeginStatus() const { return begun; }
    int Commit();

private:
    CSqliteDatabase& database;
    int begun = 0;
    bool open = false;
};
