/*
 * Creates a uniquely named folder and works on names under it as byte strings, converting to
 * native paths only for each file system call.
 */
#include "common/TempFolder.h"

#include "common/NativePath.h"
#include "common/TempFolderBase.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

TempFolder::TempFolder() : root(MakeUniqueTempFolder()) {
    if (root.empty()) {
        ADD_FAILURE() << "cannot create a temporary folder";
    }
}

TempFolder::~TempFolder() {
    // The error code overload keeps a file system error from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(NativePath(root), ignored);
}

std::string TempFolder::Make(const std::string& relative) const {
    const std::string full = PathOf(relative);
    std::filesystem::create_directories(NativePath(full).parent_path());
    return full;
}

bool TempFolder::Exists(const std::string& relative) const {
    // symlink_status looks at the link itself, where status would follow it to a target that may
    // be gone.
    return std::filesystem::exists(std::filesystem::symlink_status(NativePath(PathOf(relative))));
}

std::vector<std::string> TempFolder::Entries(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(PathOf(relative)))) {
        names.push_back(PathBytes(entry.path().filename()));
    }
    // directory_iterator promises no order, so sorting is what lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
