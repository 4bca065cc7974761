/*
 * Keeps one POSIX descriptor in fd, which is -1 while nothing is open, and turns failed calls into
 * causes. Both ways of opening first close whatever was open; the reading, writing and seeking
 * calls then share the descriptor and its file position. Files opened for reading pass an extra
 * check on their type. A write error can surface as late as Close, so a caller that must know
 * calls Close itself, because the destructor drops its result.
 */
#include "platform/Files.h"

#include "platform/LongPaths.h"
#include "platform/OpenFaults.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Call it directly after the failing call: another library call in between may overwrite errno.
FileCause LastCause() {
    return FileCauseFromErrno(errno);
}

int OpenFlags(FileOpenMode mode) {
    switch (mode) {
    case FileOpenMode::Read:
        return O_RDONLY | O_NONBLOCK;
    case FileOpenMode::WriteTruncate:
        return O_WRONLY | O_CREAT | O_TRUNC;
    case FileOpenMode::ReadWriteKeep:
        return O_RDWR | O_CREAT;
    case FileOpenMode::CreateNew:
        return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

// Reading is allowed on regular files only: a FIFO would block and a device may never end.
// O_NONBLOCK stays set: it has no effect on reading a regular file, and clearing it would cost
// two more system calls per file.
FileCause RequireRegularFile(int fd, long long& length) {
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the one that will be read
    // even if the path is renamed meanwhile.
    if (fstat(fd, &info) != 0) {
        return LastCause();
    }
    if (!S_ISREG(info.st_mode)) {
        return FileCause::InvalidFile;
    }
    length = static_cast<long long>(info.st_size);
    return FileCause::None;
}

} // namespace

FileHandle::~FileHandle() {
    Close();
}

FileCause FileHandle::Open(const std::string& path, FileOpenMode mode) {
    if (mode == FileOpenMode::Read) {
        long long length = 0;
        return OpenForReading(path, length);
    }
    Close();
    // The mode counts only when the file is created, and the umask narrows it: 0666 under umask
    // 022 gives 0644.
    int opened = OpenAnyLength(path, OpenFlags(mode), 0666);
    if (opened < 0) {
        return LastCause();
    }
    fd = opened;
    return FileCause::None;
}

FileCause FileHandle::OpenForReading(const std::string& path, long long& length) {
    Close();
    if (const int fault = OpenFault(OpenedKind::File, path); fault != 0) {
        return FileCauseFromErrno(fault);
    }
    int opened = OpenAnyLength(path, OpenFlags(FileOpenMode::Read));
    if (opened < 0) {
        return LastCause();
    }
    fd = opened;
    FileCause cause = RequireRegularFile(fd, length);
    // The cause is already held here, so closing cannot change it; a refused file leaves the
    // handle not open.
    if (cause != FileCause::None) {
        Close();
    }
    return cause;
}

FileCause FileHandle::GetLength(long long& length) const {
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        return LastCause();
    }
    length = static_cast<long long>(info.st_size);
    return FileCause::None;
}

FileCause FileHandle::Read(void* buffer, size_t count, size_t& got) {
    got = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (got < count) {
        // One read may bring less than asked. With count 10 and 6 bytes left, the first call gives
        // 6 and the second 0, so the result is None with got at 6: a short got, not the cause,
        // tells the end of the file.
        ssize_t n = read(fd, bytes + got, count - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return LastCause();
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    return FileCause::None;
}

FileCause FileHandle::Write(const void* data, size_t count) {
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < count) {
        ssize_t n = write(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return LastCause();
        }
        // Going on after a write that took nothing could loop forever.
        if (n == 0) {
            return FileCause::DiskFull;
        }
        done += static_cast<size_t>(n);
    }
    return FileCause::None;
}

FileCause FileHandle::SeekToEnd(long long& position) {
    off_t end = lseek(fd, 0, SEEK_END);
    if (end < 0) {
        return FileCause::BadSeek;
    }
    position = static_cast<long long>(end);
    return FileCause::None;
}

FileCause FileHandle::Truncate(long long length) {
    // The file position does not move, and a length beyond the end extends the file with zero
    // bytes.
    if (ftruncate(fd, static_cast<off_t>(length)) != 0) {
        return LastCause();
    }
    return FileCause::None;
}

FileCause FileHandle::Sync() {
    if (fsync(fd) != 0) {
        return LastCause();
    }
    return FileCause::None;
}

void FileHandle::CopyPermissionsFrom(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        // The mask drops the file type and keeps the rest: 0100644 becomes 0644.
        fchmod(fd, info.st_mode & 07777);
    }
}

FileCause FileHandle::Close() {
    if (fd < 0) {
        return FileCause::None;
    }
    // close reports write errors that some file systems only notice now. On Linux the
    // descriptor is gone even after EINTR, so it is never retried.
    int result = close(fd);
    // Reset whatever close returned, so a second Close does nothing.
    fd = -1;
    return result == 0 || errno == EINTR ? FileCause::None : LastCause();
}
