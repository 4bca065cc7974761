/*
 * Works out where the user's settings folder lies and creates it. The path comes from the values
 * passed in, with the user database as a fallback, and computing it creates nothing;
 * MakePrivateFolderChain does that separately.
 */
#include "platform/UserFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kFolderName = "quorvane/";

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return std::string();
    }
    // The text lies in the local buffer, so it is returned as a string of its own.
    return found->pw_dir;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string UserConfigFolder(const std::string& xdgConfigHome, const std::string& home) {
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
        return WithTrailingSlash(xdgConfigHome) + kFolderName;
    }
    const std::string base = home.empty() ? AccountHome() : home;
    return WithTrailingSlash(base) + ".config/" + kFolderName;
}

int MakePrivateFolderChain(const std::string& folder) {
    // Each level from the root down; a level that exists already refuses quietly and keeps its
    // own mode, so only the outcome for the whole folder counts.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        mkdir(folder.substr(0, slash).c_str(), 0700);
    }
    mkdir(folder.c_str(), 0700);
    return IsFolder(folder) ? 0 : -1;
}
