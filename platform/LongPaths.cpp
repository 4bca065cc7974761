#include "platform/LongPaths.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most bytes a path may have for the system to take it.
constexpr size_t kLongest = PATH_MAX - 1;

void CloseKeepingErrno(int folder) {
    if (folder != AT_FDCWD) {
        const int saved = errno;
        close(folder);
        errno = saved;
    }
}

// Opens the leading folders of path, as many at a time as the system takes, until the rest is
// short enough: the last folder opened (AT_FDCWD when the path was short already), with rest
// where the remaining part starts; -1 with errno set when a step failed.
int ReachFolderOf(const std::string& path, size_t& rest) {
    rest = 0;
    int folder = AT_FDCWD;
    while (path.size() - rest > kLongest) {
        const size_t cut = path.rfind('/', rest + kLongest - 1);
        if (cut == std::string::npos || cut < rest) {
            CloseKeepingErrno(folder);
            errno = ENAMETOOLONG; // one name longer than any path
            return -1;
        }
        const std::string step = path.substr(rest, cut - rest + 1);
        const int next = openat(folder, step.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        CloseKeepingErrno(folder);
        if (next < 0) {
            return -1;
        }
        folder = next;
        rest = cut + 1;
    }
    return folder;
}

} // namespace

int OpenAnyLength(const std::string& path, int flags, unsigned mode) {
    size_t rest = 0;
    const int folder = ReachFolderOf(path, rest);
    if (folder == -1) {
        return -1;
    }
    const int fd =
        openat(folder, path.c_str() + rest, flags | O_CLOEXEC, static_cast<mode_t>(mode));
    CloseKeepingErrno(folder);
    return fd;
}

int StatAnyLength(const std::string& path, struct stat& info, bool followLinks) {
    size_t rest = 0;
    const int folder = ReachFolderOf(path, rest);
    if (folder == -1) {
        return -1;
    }
    const int result =
        fstatat(folder, path.c_str() + rest, &info, followLinks ? 0 : AT_SYMLINK_NOFOLLOW);
    CloseKeepingErrno(folder);
    return result;
}
