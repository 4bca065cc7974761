#include "platform/FileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StampFolder::~StampFolder() {
    Close();
}

int StampFolder::Open(const std::string& folder) {
    Close();
    folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folderFd >= 0 ? 0 : -1;
}

bool StampFolder::Read(const std::string& name, FileStamp& stamp) const {
    struct stat info {};
    if (folderFd < 0 || fstatat(folderFd, name.c_str(), &info, 0) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    stamp.size = static_cast<long long>(info.st_size);
    stamp.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL +
                       static_cast<long long>(info.st_mtim.tv_nsec);
    return true;
}

void StampFolder::Close() {
    if (folderFd >= 0) {
        close(folderFd);
        folderFd = -1;
    }
}
