#pragma once
// A disk of a few bytes shared by every file SQLite opens, while the object lives: a write that
// would take the files together past the room fails as on a full disk. Unlike a limit per file,
// the index's log then takes the room its file needs, as on a real disk that fills up.
#include <sqlite3.h>

class SmallDisk {
public:
    explicit SmallDisk(sqlite3_int64 room);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

private:
    sqlite3_vfs disk{};
};
