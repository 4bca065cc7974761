#include "platform/AppFolder.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

std::string ReadExecutablePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            return std::string();
        }
        if (static_cast<size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<size_t>(n));
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

} // namespace

std::string GetProgramFolder() {
    const char* home = std::getenv("QUORVANE_HOME");
    if (home != nullptr && *home != '\0') {
        return WithTrailingSlash(home);
    }
    std::string path = ReadExecutablePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
}

std::string GetProgramFileName() {
    std::string path = ReadExecutablePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
