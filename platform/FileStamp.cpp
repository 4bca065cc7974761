/*
 * Reads file stamps with fstatat relative to a folder descriptor that StampFolder owns. Open must
 * succeed before stamps can be found; without a folder, lookups report neither found nor failed.
 * ReadMany goes through a ring when one starts, and otherwise makes one ReadStampAt call per name.
 */
#include "platform/FileStamp.h"

#include "platform/LongPaths.h"
#include "platform/OpenFaults.h"
#include "platform/StampRing.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// For example, 2 s and 5 ns give 2000000005.
long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1000000000LL +
           static_cast<long long>(time.tv_nsec);
}

} // namespace

FoundStamp ReadStampAt(int folderFd, const char* name) {
    struct stat info {};
    FoundStamp found;
    if (folderFd < 0) {
        return found;
    }
    if (fstatat(folderFd, name, &info, 0) != 0) {
        // A missing file, a dangling link and a loop of links are nothing to read.
        found.failed = errno != ENOENT && errno != ENOTDIR && errno != ELOOP;
        return found;
    }
    // A folder, device or pipe is there but has no stamp: found and failed both stay false.
    if (!S_ISREG(info.st_mode)) {
        return found;
    }
    found.found = true;
    found.stamp.size = static_cast<long long>(info.st_size);
    found.stamp.modifiedNs = Nanoseconds(info.st_mtim);
    found.stamp.changeNs = Nanoseconds(info.st_ctim);
    found.stamp.fileId = static_cast<unsigned long long>(info.st_ino);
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
    folderFd = OpenAnyLength(folder, O_RDONLY | O_DIRECTORY);
    return folderFd >= 0 ? 0 : errno;
}

bool StampFolder::Read(const std::string& name, FileStamp& stamp) const {
    const FoundStamp found = ReadStampAt(folderFd, name.c_str());
    if (found.found) {
        // The caller's stamp keeps its old value when nothing is found.
        stamp = found.stamp;
    }
    return found.found;
}

void StampFolder::ReadMany(const std::vector<const char*>& names, std::vector<FoundStamp>& stamps) {
    if (lookups == StampLookups::Batched && !ringTried) {
        // Set before the attempt, so a ring that fails to start is not tried again by this object.
        ringTried = true;
        ring = std::make_unique<StampRing>();
        if (!ring->Start()) {
            ring.reset();
        }
    }
    if (ring != nullptr && folderFd >= 0) {
        ring->Read(folderFd, names, stamps);
        return;
    }
    stamps.clear();
    for (const char* name : names) {
        stamps.push_back(ReadStampAt(folderFd, name));
    }
}

// The ring stays for the next folder, since each ring read is handed the descriptor.
void StampFolder::Close() {
    if (folderFd >= 0) {
        close(folderFd);
        folderFd = -1;
    }
}
