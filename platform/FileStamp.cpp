#include "platform/FileStamp.h"

#include "platform/StampRing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1000000000LL +
           static_cast<long long>(time.tv_nsec);
}

} // namespace

FoundStamp ReadStampAt(int folderFd, const char* name) {
    struct stat info {};
    FoundStamp found;
    if (folderFd < 0 || fstatat(folderFd, name, &info, 0) != 0 || !S_ISREG(info.st_mode)) {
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
    folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folderFd >= 0 ? 0 : -1;
}

bool StampFolder::Read(const std::string& name, FileStamp& stamp) const {
    const FoundStamp found = ReadStampAt(folderFd, name.c_str());
    if (found.found) {
        stamp = found.stamp;
    }
    return found.found;
}

void StampFolder::ReadMany(const std::vector<const char*>& names, std::vector<FoundStamp>& stamps) {
    if (lookups == StampLookups::Batched && !ringTried) {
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

void StampFolder::Close() {
    if (folderFd >= 0) {
        close(folderFd);
        folderFd = -1;
    }
}
