#include "platform/OpenFileRoom.h"

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <sys/resource.h>

namespace {

// The descriptors open now, or -1 when the system does not list them.
long long OpenDescriptors() {
    DIR* listing = opendir("/proc/self/fd");
    if (listing == nullptr) {
        return -1;
    }
    long long count = -3; // ".", ".." and the listing's own
    while (readdir(listing) != nullptr) {
        ++count;
    }
    closedir(listing);
    return count;
}

} // namespace

int OpenFileRoom(int reserve) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return 0;
    }
    const long long soft =
        limit.rlim_cur == RLIM_INFINITY ? INT_MAX : static_cast<long long>(limit.rlim_cur);
    const long long open = OpenDescriptors();
    // Without a count, half the limit is taken to be in use.
    const long long room = soft - (open >= 0 ? open : soft / 2) - reserve;
    return static_cast<int>(std::clamp(room, 0LL, static_cast<long long>(INT_MAX)));
}
