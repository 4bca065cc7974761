/*
 * Creates a uniquely named folder, hands out paths inside it and removes the whole tree when the
 * object goes.
 */
#include "common/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// TMPDIR when set, else the memory file system when there is one (trees of many files are made
// and removed faster there), else /tmp.
std::string TempBase() {
    if (const char* temp = std::getenv("TMPDIR")) {
        return temp;
    }
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

} // namespace

TempFolder::TempFolder() {
    std::string pattern = TempBase() + "/quorvane-test-XXXXXX";
    // mkdtemp fills in the X characters in place, so pattern is the folder's path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    }
    root = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code does not report a failed removal by throwing, which would
    // end the program from a destructor.
    std::filesystem::remove_all(root, ignored);
}

std::string TempFolder::Make(const std::string& relative) const {
    const std::string full = PathOf(relative);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    return full;
}

bool TempFolder::Exists(const std::string& relative) const {
    // symlink_status looks at the link itself; following it would report a dangling link as
    // missing.
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(relative)));
}

std::vector<std::string> TempFolder::Entries(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(relative))) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no fixed order, so they are sorted for the comparisons.
    std::sort(names.begin(), names.end());
    return names;
}
