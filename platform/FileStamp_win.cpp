// The folder is held as a handle, and each name is looked up relative to it with
// NtQueryFullAttributesFile: one system call per file, no walk along the whole path, as fstatat
// does elsewhere. Where that says nothing is there, or finds a link, the file is opened relative
// to the folder and asked: that follows links, and Wine's relative lookup misses most names.
#include "platform/FileStamp.h"

#include "platform/StampRing.h"
#include "platform/WideText_win.h"

#include <io.h>
#include <windows.h>
#include <winternl.h>

extern "C" NTSTATUS NTAPI NtQueryFullAttributesFile(POBJECT_ATTRIBUTES attributes,
                                                    PFILE_NETWORK_OPEN_INFORMATION information);

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// 100-nanosecond ticks from 1601-01-01 to 1970-01-01.
constexpr long long kUnixEpochTicks = 116444736000000000LL;

long long NanosecondsSince1970(LARGE_INTEGER ticks) {
    return (ticks.QuadPart - kUnixEpochTicks) * 100;
}

FoundStamp StampOf(DWORD attributes, long long size, LARGE_INTEGER modified) {
    FoundStamp found;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return found;
    }
    found.found = true;
    found.stamp.size = size;
    found.stamp.modifiedNs = NanosecondsSince1970(modified);
    return found;
}

FoundStamp OpenAndAsk(OBJECT_ATTRIBUTES& object) {
    HANDLE file = nullptr;
    IO_STATUS_BLOCK status{};
    if (!NT_SUCCESS(NtOpenFile(&file, FILE_READ_ATTRIBUTES | SYNCHRONIZE, &object, &status,
                               kShareAll, FILE_SYNCHRONOUS_IO_NONALERT))) {
        return FoundStamp();
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) {
        return FoundStamp();
    }
    LARGE_INTEGER modified{};
    modified.LowPart = information.ftLastWriteTime.dwLowDateTime;
    modified.HighPart = static_cast<LONG>(information.ftLastWriteTime.dwHighDateTime);
    const long long size =
        (static_cast<long long>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return StampOf(information.dwFileAttributes, size, modified);
}

} // namespace

FoundStamp ReadStampAt(int folderFd, const char* name) {
    if (folderFd < 0) {
        return FoundStamp();
    }
    std::wstring wide = WideFromBytes(name);
    UNICODE_STRING objectName{};
    objectName.Buffer = wide.data();
    objectName.Length = static_cast<USHORT>(wide.size() * sizeof(wchar_t));
    objectName.MaximumLength = objectName.Length;
    OBJECT_ATTRIBUTES object{};
    InitializeObjectAttributes(&object, &objectName, OBJ_CASE_INSENSITIVE,
                               reinterpret_cast<HANDLE>(_get_osfhandle(folderFd)), nullptr);
    if (wide.empty() || wide.size() > 32767) {
        return FoundStamp();
    }
    FILE_NETWORK_OPEN_INFORMATION information{};
    if (!NT_SUCCESS(NtQueryFullAttributesFile(&object, &information)) ||
        (information.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return OpenAndAsk(object);
    }
    return StampOf(information.FileAttributes, information.EndOfFile.QuadPart,
                   information.LastWriteTime);
}

StampFolder::StampFolder(StampLookups lookups) : lookups(lookups) {}

StampFolder::~StampFolder() {
    Close();
}

int StampFolder::Open(const std::string& folder) {
    Close();
    HANDLE handle =
        CreateFileW(SystemPath(folder).c_str(), FILE_LIST_DIRECTORY | SYNCHRONIZE, kShareAll,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return -1;
    }
    folderFd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), 0);
    if (folderFd < 0) {
        CloseHandle(handle);
        return -1;
    }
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
        _close(folderFd);
        folderFd = -1;
    }
}
