// A FileHandle's descriptor is the handle CreateFileW opened (Handles_win.h). Other programs may
// read, write, rename and delete a file while it is open here, as on POSIX systems.
#include "platform/Files.h"

#include "platform/Handles_win.h"
#include "platform/OpenFaults.h"
#include "platform/SystemErrors_win.h"
#include "platform/WideText_win.h"

#include <algorithm>
#include <windows.h>

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// One ReadFile or WriteFile moves at most this much.
constexpr size_t kChunk = size_t{1} << 30;

struct OpenRule {
    DWORD access;
    DWORD disposition;
};

OpenRule RuleOf(FileOpenMode mode) {
    switch (mode) {
    case FileOpenMode::Read:
        return {GENERIC_READ, OPEN_EXISTING};
    case FileOpenMode::WriteTruncate:
        return {GENERIC_WRITE, CREATE_ALWAYS};
    case FileOpenMode::ReadWriteKeep:
        return {GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS};
    case FileOpenMode::CreateNew:
        return {GENERIC_WRITE, CREATE_NEW};
    }
    return {GENERIC_READ, OPEN_EXISTING};
}

// Opening a folder for reading is refused by the system; it is no file to read, as elsewhere.
FileCause OpenFailure(const std::wstring& path) {
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return FileCause::InvalidFile;
    }
    return FileCauseFromSystemError(error);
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
    const std::wstring systemPath = SystemPath(path);
    const OpenRule rule = RuleOf(mode);
    HANDLE handle = CreateFileW(systemPath.c_str(), rule.access, kShareAll, nullptr,
                                rule.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return OpenFailure(systemPath);
    }
    fd = DescriptorOfHandle(handle);
    return FileCause::None;
}

// Only files on a disk are read: a pipe or a device could block or never end.
FileCause FileHandle::OpenForReading(const std::string& path, long long& length) {
    Close();
    if (const int fault = OpenFault(OpenedKind::File, path); fault != 0) {
        return FileCauseFromErrno(fault);
    }
    const std::wstring systemPath = SystemPath(path);
    HANDLE handle = CreateFileW(systemPath.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return OpenFailure(systemPath);
    }
    LARGE_INTEGER size{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) {
        CloseHandle(handle);
        return FileCause::InvalidFile;
    }
    fd = DescriptorOfHandle(handle);
    length = size.QuadPart;
    return FileCause::None;
}

FileCause FileHandle::GetLength(long long& length) const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(HandleOfDescriptor(fd), &size)) {
        return LastSystemCause();
    }
    length = size.QuadPart;
    return FileCause::None;
}

FileCause FileHandle::Read(void* buffer, size_t count, size_t& got) {
    got = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (got < count) {
        DWORD n = 0;
        const DWORD asked = static_cast<DWORD>(std::min(count - got, kChunk));
        if (!ReadFile(HandleOfDescriptor(fd), bytes + got, asked, &n, nullptr)) {
            return LastSystemCause();
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    return FileCause::None;
}

FileCause FileHandle::Write(const void* data, size_t count) {
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < count) {
        DWORD n = 0;
        const DWORD asked = static_cast<DWORD>(std::min(count - done, kChunk));
        if (!WriteFile(HandleOfDescriptor(fd), bytes + done, asked, &n, nullptr)) {
            return LastSystemCause();
        }
        if (n == 0) {
            return FileCause::DiskFull;
        }
        done += n;
    }
    return FileCause::None;
}

FileCause FileHandle::SeekToEnd(long long& position) {
    LARGE_INTEGER end{};
    if (!SetFilePointerEx(HandleOfDescriptor(fd), LARGE_INTEGER{}, &end, FILE_END)) {
        return FileCause::BadSeek;
    }
    position = end.QuadPart;
    return FileCause::None;
}

FileCause FileHandle::Truncate(long long length) {
    LARGE_INTEGER at{};
    at.QuadPart = length;
    LARGE_INTEGER position{};
    HANDLE handle = HandleOfDescriptor(fd);
    // SetEndOfFile cuts at the file pointer, which then stays where it was.
    if (!SetFilePointerEx(handle, LARGE_INTEGER{}, &position, FILE_CURRENT) ||
        !SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) || !SetEndOfFile(handle)) {
        return LastSystemCause();
    }
    SetFilePointerEx(handle, position, nullptr, FILE_BEGIN);
    return FileCause::None;
}

FileCause FileHandle::Sync() {
    if (!FlushFileBuffers(HandleOfDescriptor(fd))) {
        return LastSystemCause();
    }
    return FileCause::None;
}

// A file's permissions on Windows come from its folder's access list, which the new file
// inherits as the one it replaces did: nothing to copy.
void FileHandle::CopyPermissionsFrom(const std::string&) {}

FileCause FileHandle::Close() {
    if (fd < 0) {
        return FileCause::None;
    }
    const bool closed = CloseHandle(HandleOfDescriptor(fd)) != 0;
    fd = -1;
    return closed ? FileCause::None : FileCause::Generic;
}
