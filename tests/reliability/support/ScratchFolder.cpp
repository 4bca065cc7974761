/*
 * Gives a test a uniquely named folder that lives as long as the object, and helpers that write
 * and read whole files.
 */
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <unistd.h>

ScratchFolder::ScratchFolder() {
    // A memory file system when there is one: trees of many files are made and removed faster.
    const char* temp = std::getenv("TMPDIR");
    if (temp == nullptr) {
        temp = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    }
    std::string pattern = std::string(temp) + "/quorvane-rel-XXXXXX";
    // mkdtemp replaces the X's in place, so root can take the name only after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
    }
    root = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order; sorting lets a test compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // A missing file and an empty one both end as an empty string.
    bytes << in.rdbuf();
    return bytes.str();
}
