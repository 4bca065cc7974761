#pragma once
// One open file on a POSIX descriptor: binary, no translation, every call answered with a cause.
#include "platform/FilesCause.h"

#include <cstddef>
#include <string>

enum class FileOpenMode {
    Read,          // an existing regular file only; a FIFO or device never blocks the open
    WriteTruncate, // created or truncated
    ReadWriteKeep, // created when missing, contents kept
    CreateNew,     // created; fails when the name is taken
};

class FileHandle {
public:
    FileHandle() = default;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    FileCause Open(const std::string& path, FileOpenMode mode);
    // Opens as FileOpenMode::Read does and gives the length found by the same check.
    FileCause OpenForReading(const std::string& path, long long& length);
    bool IsOpen() const { return fd >= 0; }
    FileCause GetLength(long long& length) const;
    // Reads until count bytes arrived or the file ended; got says how many arrived.
    FileCause Read(void* buffer, size_t count, size_t& got);
    // Writes all count bytes, or reports why not.
    FileCause Write(const void* data, size_t count);
    FileCause SeekToEnd(long long& position);
    FileCause Truncate(long long length);
    FileCause Sync();
    // Gives the file the permission bits of the file at path, when one is there.
    void CopyPermissionsFrom(const std::string& path);
    FileCause Close();

private:
    int fd = -1;
};
