/*
 * Finds the program's folder on Linux from environment variables and the /proc/self/exe link.
 * Nothing is cached, so each call reads them again, and except under the portable rule the folder
 * is made before its path is returned.
 */
#include "platform/AppFolder.h"

#include "platform/UserFolder.h"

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
        // readlink cuts a long path without an error, so a result that fills the buffer may be
        // incomplete: 4096 bytes in a buffer of 4096 lead to a retry with 8192.
        if (static_cast<size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<size_t>(n));
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from null, so an unset variable reads like an empty one.
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::string GetProgramFolder() {
    const std::string homeOverride = EnvironmentText("QUORVANE_HOME");
    const std::string executableFolder = GetExecutableFolder();
    switch (ChooseProgramFolderKind(homeOverride, executableFolder)) {
    case ProgramFolderKind::Override:
        MakePrivateFolderChain(homeOverride);
        return WithTrailingSlash(homeOverride);
    case ProgramFolderKind::Portable:
        return executableFolder;
    case ProgramFolderKind::PerUser:
        break;
    }
    const std::string folder =
        UserConfigFolder(EnvironmentText("XDG_CONFIG_HOME"), EnvironmentText("HOME"));
    MakePrivateFolderChain(folder);
    return folder;
}

std::string GetExecutableFolder() {
    std::string path = ReadExecutablePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
}

std::string GetProgramFileName() {
    std::string path = ReadExecutablePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
