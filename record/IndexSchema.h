#pragma once
// The layout of the index and the checks that tell whether an opened file is a usable index.
class CSqliteDatabase;

// Marks the file as this program's index ("QRI1").
inline constexpr int kIndexApplicationId = 0x51524931;
inline constexpr int kIndexSchemaVersion = 2;
// What CheckIndexSchema answers for a file that a later version wrote. SQLite's result codes,
// extended ones included, are never negative, so this cannot be mistaken for one of them.
inline constexpr int kIndexNewer = -1000;

// Checks the version, switches to WAL, then: 0 for an index of this version (made when the file is
// empty, made anew when it is an earlier version's), kIndexNewer, or the SQLite result code that
// makes the file unusable (SQLITE_NOTADB for a file that is not an index, SQLITE_BUSY, ...). Damage
// further in is found where it is read.
int CheckIndexSchema(CSqliteDatabase& database);
