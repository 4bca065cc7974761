#include "common/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr long long kNsPerSecond = 1000000000LL;

long long Nanoseconds(const timespec& time) {
    return time.tv_sec * kNsPerSecond + time.tv_nsec;
}

} // namespace

long long ModifiedNs(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? Nanoseconds(info.st_mtim) : 0;
}

long long ChangeNs(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? Nanoseconds(info.st_ctim) : 0;
}

void SetModifiedNs(const std::string& path, long long modified) {
    const timespec time{modified / kNsPerSecond, modified % kNsPerSecond};
    const timespec times[2] = {time, time};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}
