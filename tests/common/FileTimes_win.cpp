#include "common/FileTimes.h"

#include "platform/WideText_win.h"

#include <windows.h>

namespace {

// 100-nanosecond ticks from 1601-01-01 to 1970-01-01.
constexpr long long kUnixEpochTicks = 116444736000000000LL;

FILE_BASIC_INFO BasicInfo(const std::string& path) {
    FILE_BASIC_INFO info{};
    HANDLE file = CreateFileW(SystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        GetFileInformationByHandleEx(file, FileBasicInfo, &info, sizeof info);
        CloseHandle(file);
    }
    return info;
}

long long Nanoseconds(LARGE_INTEGER ticks) {
    return ticks.QuadPart == 0 ? 0 : (ticks.QuadPart - kUnixEpochTicks) * 100;
}

} // namespace

long long ModifiedNs(const std::string& path) {
    return Nanoseconds(BasicInfo(path).LastWriteTime);
}

long long ChangeNs(const std::string& path) {
    return Nanoseconds(BasicInfo(path).ChangeTime);
}

void SetModifiedNs(const std::string& path, long long modified) {
    HANDLE file = CreateFileW(SystemPath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    const unsigned long long ticks =
        static_cast<unsigned long long>(modified / 100 + kUnixEpochTicks);
    const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
}
