#include "support/FuzzFile.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

std::string& ScratchPath() {
    static std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        std::string chosen = std::string(folder != nullptr ? folder : "/tmp") + "/quorvane-fuzz-" +
                             std::to_string(getpid()) + ".bin";
        std::atexit([] { std::remove(ScratchPath().c_str()); });
        return chosen;
    }();
    return path;
}

} // namespace

const std::string& WriteFuzzFile(const uint8_t* data, size_t size) {
    const std::string& path = ScratchPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::abort(); // the harness itself cannot work: say so loudly
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
    return path;
}
