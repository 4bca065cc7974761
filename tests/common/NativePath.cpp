#include "common/NativePath.h"

std::filesystem::path NativePath(const std::string& path) {
    return std::filesystem::path(path);
}

std::string PathBytes(const std::filesystem::path& path) {
    return path.native();
}
