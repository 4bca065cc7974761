/*
 * Puts a VFS in front of SQLite's default one and keeps a size for each named file, so that writes
 * can be refused once the sizes add up to the room. Opening a file records its present size,
 * writing raises it, truncating sets it and deleting drops it. The bytes themselves are still
 * stored by the real VFS, to which the other file operations pass straight through. The
 * book-keeping is one global state guarded by a mutex, which the constructor resets.
 */
#include "support/SmallDisk.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

namespace {

// The files on the disk by name, with their sizes; one disk at a time.
struct DiskState {
    sqlite3_vfs* real = nullptr;
    sqlite3_int64 room = 0;
    std::mutex mutex;
    std::map<std::string, sqlite3_int64> sizes;

    // The caller holds the mutex, since this walks the whole map.
    sqlite3_int64 Used() const {
        sqlite3_int64 used = 0;
        for (const auto& file : sizes) {
            used += file.second;
        }
        return used;
    }
} state;

// The real file follows this one in the block SQLite gives the VFS.
struct DiskFile {
    sqlite3_file base;
    std::string* name; // null for a nameless temporary file, which takes no room here
    // Valid only because szOsFile asks SQLite for room for both structures, one after the other.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

DiskFile* AsDisk(sqlite3_file* file) {
    return reinterpret_cast<DiskFile*>(file);
}

// Whether the named file may grow to end; when so, it is counted at that size.
bool Grow(const std::string* name, sqlite3_int64 end) {
    if (name == nullptr) {
        return true;
    }
    std::lock_guard<std::mutex> hold(state.mutex);
    sqlite3_int64& size = state.sizes[*name];
    // A write inside the counted size passes even on a full disk, as it takes no new room. With a
    // room of 10000 and two files of 4096, growing one to 8192 gives 8192 - 4096 + 8192 = 12288
    // and is refused; growing it to 5000 gives 9096 and passes.
    if (end > size && state.Used() - size + end > state.room) {
        return false;
    }
    size = std::max(size, end);
    return true;
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    DiskFile* disk = AsDisk(file);
    if (!Grow(disk->name, offset + count)) {
        // Refused before the real file is touched, so no part of the write lands.
        return SQLITE_FULL;
    }
    return disk->Real()->pMethods->xWrite(disk->Real(), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    DiskFile* disk = AsDisk(file);
    const int status = disk->Real()->pMethods->xTruncate(disk->Real(), size);
    // The count changes only once the real file has, so a failed truncation gives back no room.
    if (status == SQLITE_OK && disk->name != nullptr) {
        std::lock_guard<std::mutex> hold(state.mutex);
        state.sizes[*disk->name] = size;
    }
    return status;
}

// The size stays in the map, because a closed file still takes up its room until it is deleted.
// The name is freed by hand here, as SQLite releases the block without running a destructor.
int Close(sqlite3_file* file) {
    DiskFile* disk = AsDisk(file);
    const int status = disk->Real()->pMethods->xClose(disk->Real());
    delete disk->name;
    return status;
}

// Every other operation goes to the real file as it is.
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return AsDisk(f)->Real()->pMethods->xRead(AsDisk(f)->Real(), b, n, o);
}
int Sync(sqlite3_file* f, int flags) {
    return AsDisk(f)->Real()->pMethods->xSync(AsDisk(f)->Real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return AsDisk(f)->Real()->pMethods->xFileSize(AsDisk(f)->Real(), size);
}
int Lock(sqlite3_file* f, int level) {
    return AsDisk(f)->Real()->pMethods->xLock(AsDisk(f)->Real(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return AsDisk(f)->Real()->pMethods->xUnlock(AsDisk(f)->Real(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return AsDisk(f)->Real()->pMethods->xCheckReservedLock(AsDisk(f)->Real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return AsDisk(f)->Real()->pMethods->xFileControl(AsDisk(f)->Real(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return AsDisk(f)->Real()->pMethods->xSectorSize(AsDisk(f)->Real());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return AsDisk(f)->Real()->pMethods->xDeviceCharacteristics(AsDisk(f)->Real());
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return AsDisk(f)->Real()->pMethods->xShmMap(AsDisk(f)->Real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int count, int flags) {
    return AsDisk(f)->Real()->pMethods->xShmLock(AsDisk(f)->Real(), offset, count, flags);
}
void ShmBarrier(sqlite3_file* f) {
    AsDisk(f)->Real()->pMethods->xShmBarrier(AsDisk(f)->Real());
}
int ShmUnmap(sqlite3_file* f, int remove) {
    return AsDisk(f)->Real()->pMethods->xShmUnmap(AsDisk(f)->Real(), remove);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int count, void** out) {
    return AsDisk(f)->Real()->pMethods->xFetch(AsDisk(f)->Real(), offset, count, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return AsDisk(f)->Real()->pMethods->xUnfetch(AsDisk(f)->Real(), offset, page);
}

// The entries are positional and must keep the order of sqlite3_io_methods. Version 3 tells SQLite
// that the shared-memory and the fetch entries are present.
const sqlite3_io_methods kDiskMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    DiskFile* disk = AsDisk(file);
    // SQLite calls xClose after a failed open if the methods are set, so they stay null until the
    // real file is open and the name is filled in.
    disk->base.pMethods = nullptr;
    const int status = state.real->xOpen(state.real, name, disk->Real(), flags, outFlags);
    if (status != SQLITE_OK) {
        return status;
    }
    disk->name = name == nullptr ? nullptr : new std::string(name);
    sqlite3_int64 size = 0;
    // A file that already holds data counts from the start, so reopening an index does not make
    // its room free again.
    disk->Real()->pMethods->xFileSize(disk->Real(), &size);
    if (disk->name != nullptr) {
        std::lock_guard<std::mutex> hold(state.mutex);
        state.sizes[*disk->name] = size;
    }
    disk->base.pMethods = &kDiskMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    const int status = state.real->xDelete(state.real, name, syncFolder);
    if (status == SQLITE_OK) {
        std::lock_guard<std::mutex> hold(state.mutex);
        // Gives the file's room back to the others.
        state.sizes.erase(name);
    }
    return status;
}

} // namespace

SmallDisk::SmallDisk(sqlite3_int64 room) {
    // Looked up before this disk is registered as the default; afterwards the lookup would find
    // this disk, and its calls would lead back to itself.
    state.real = sqlite3_vfs_find(nullptr);
    state.room = room;
    state.sizes.clear();
    // Copying the real VFS keeps its other entries, such as those for path names, time and
    // randomness, so only opening and deleting are replaced.
    disk = *state.real;
    disk.zName = "small-disk";
    disk.szOsFile = static_cast<int>(sizeof(DiskFile)) + state.real->szOsFile;
    disk.xOpen = Open;
    disk.xDelete = Delete;
    // The 1 makes it the default, so databases opened without naming a VFS land on it.
    sqlite3_vfs_register(&disk, 1);
}

// Connections opened on this disk must be closed before it ends, since they keep a pointer to the
// VFS held in this object. Registering the real one again makes it the default once more.
SmallDisk::~SmallDisk() {
    sqlite3_vfs_unregister(&disk);
    sqlite3_vfs_register(state.real, 1);
}
