// The folder is held as a handle, and each file is opened by its name relative to it (no walk
// along the whole path, as fstatat does elsewhere) for its attributes only, which no other
// program's sharing mode refuses. Opening follows links. The stamp's parts: the size, the last
// write and the change time (FILE_BASIC_INFO, 100-nanosecond ticks) and the file index, the
// number NTFS gives each file on its volume (ReFS gives 128-bit numbers, whose low half stands in
// here). Wine takes the change time and the index from the Unix file's ctime and inode.
#include "platform/FileStamp.h"

#include "platform/Handles_win.h"
#include "platform/OpenFaults.h"
#include "platform/StampRing.h"
#include "platform/SystemErrors_win.h"
#include "platform/WideText_win.h"

#include <cerrno>
#include <windows.h>
#include <winternl.h>

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// 100-nanosecond ticks from 1601-01-01 to 1970-01-01.
constexpr long long kUnixEpochTicks = 116444736000000000LL;
// The longest name the system's counted strings hold, in UTF-16 units.
constexpr size_t kLongestName = 32767;

long long NanosecondsSince1970(LARGE_INTEGER ticks) {
    return (ticks.QuadPart - kUnixEpochTicks) * 100;
}

// A missing file, a dangling link, a file where a folder should be and a loop of links are
// nothing to read; anything else leaves unknown whether a file is there.
bool IsFailure(NTSTATUS status) {
    const DWORD error = RtlNtStatusToDosError(status);
    const int number = ErrnoFromSystemError(error);
    return number != ENOENT && number != ENOTDIR && error != ERROR_CANT_RESOLVE_FILENAME;
}

FoundStamp StampOfOpened(HANDLE file) {
    FoundStamp found;
    BY_HANDLE_FILE_INFORMATION information{};
    FILE_BASIC_INFO times{};
    if (GetFileInformationByHandle(file, &information) == 0 ||
        GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times) == 0) {
        found.failed = true;
        return found;
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return found;
    }
    found.found = true;
    found.stamp.size =
        static_cast<long long>((static_cast<unsigned long long>(information.nFileSizeHigh) << 32) |
                               information.nFileSizeLow);
    found.stamp.modifiedNs = NanosecondsSince1970(times.LastWriteTime);
    found.stamp.changeNs = NanosecondsSince1970(times.ChangeTime);
    found.stamp.fileId = (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
                         information.nFileIndexLow;
    return found;
}

} // namespace

FoundStamp ReadStampAt(int folderFd, const char* name) {
    std::wstring wide = WideFromBytes(name);
    if (folderFd < 0 || wide.empty()) {
        return FoundStamp();
    }
    FoundStamp found;
    if (wide.size() > kLongestName) {
        found.failed = true;
        return found;
    }
    UNICODE_STRING objectName{};
    objectName.Buffer = wide.data();
    objectName.Length = static_cast<USHORT>(wide.size() * sizeof(wchar_t));
    objectName.MaximumLength = objectName.Length;
    OBJECT_ATTRIBUTES object{};
    InitializeObjectAttributes(&object, &objectName, OBJ_CASE_INSENSITIVE,
                               HandleOfDescriptor(folderFd), nullptr);
    HANDLE file = nullptr;
    IO_STATUS_BLOCK status{};
    const NTSTATUS opened = NtOpenFile(&file, FILE_READ_ATTRIBUTES | SYNCHRONIZE, &object, &status,
                                       kShareAll, FILE_SYNCHRONOUS_IO_NONALERT);
    if (!NT_SUCCESS(opened)) {
        found.failed = IsFailure(opened);
        return found;
    }
    found = StampOfOpened(file);
    CloseHandle(file);
    return found;
}

StampFolder::StampFolder(StampLookups lookups) : lookups(lookups) {}

StampFolder::~StampFolder() {
    Close();
}

int StampFolder::Open(const std::string& folder) {
    Close();
    if (const int fault = OpenFault(OpenedKind::Folder, folder); fault != 0) {
        return fault;
    }
    HANDLE handle =
        CreateFileW(SystemPath(folder).c_str(), FILE_LIST_DIRECTORY | SYNCHRONIZE, kShareAll,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return ErrnoFromSystemError(GetLastError());
    }
    // Backup semantics open files too: only a folder is a folder of stamps.
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(handle, &information) == 0 ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        CloseHandle(handle);
        return ENOTDIR;
    }
    folderFd = DescriptorOfHandle(handle);
    return 0;
}

bool StampFolder::Read(const std::string& name, FileStamp& stamp) const {
    const FoundStamp found = ReadStampAt(folderFd, name.c_str());
    if (found.found) {
        stamp = found.stamp;
    }
    return found.found;
}

// The system has no ring to batch lookups in; each is one call.
void StampFolder::ReadMany(const std::vector<const char*>& names, std::vector<FoundStamp>& stamps) {
    stamps.clear();
    for (const char* name : names) {
        stamps.push_back(ReadStampAt(folderFd, name));
    }
}

void StampFolder::Close() {
    if (folderFd >= 0) {
        CloseHandle(HandleOfDescriptor(folderFd));
        folderFd = -1;
    }
}
