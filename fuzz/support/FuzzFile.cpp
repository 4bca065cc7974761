#include "support/FuzzFile.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

std::string& ScratchPath() {
    static std::string path = [] {
        // A memory file system when there is one: a disk pays for every rewrite of the file.
        const char* folder = std::getenv("TMPDIR");
        if (folder == nullptr) {
            folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        }
        std::string chosen =
            std::string(folder) + "/quorvane-fuzz-" + std::to_string(getpid()) + ".bin";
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
