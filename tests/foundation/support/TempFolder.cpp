/*
 * Gives each test a new folder and points QUORVANE_HOME at it, then restores the variable and
 * deletes the folder. The helpers take names relative to root, which ends with a slash, and so
 * work only after SetUp.
 */
#include "TempFolder.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void TempFolderTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern holds the real folder name
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern + "/";
    const char* home = std::getenv("QUORVANE_HOME");
    // Kept apart from the value, so that a variable set to nothing is not confused with one that
    // was not set.
    hadHome = home != nullptr;
    savedHome = hadHome ? home : "";
    setenv("QUORVANE_HOME", root.c_str(), 1);
}

void TempFolderTest::TearDown() {
    if (hadHome) {
        setenv("QUORVANE_HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("QUORVANE_HOME");
    }
    // With an error code, remove_all reports file system errors there instead of throwing out of
    // the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::u16string TempFolderTest::Path16(const std::string& relative) const {
    return U16(PathOf(relative));
}

void TempFolderTest::WriteBytes(const std::string& relative, const std::string& bytes) const {
    std::ofstream out(PathOf(relative), std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good());
}

std::string TempFolderTest::ReadBytes(const std::string& relative) const {
    std::ifstream in(PathOf(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempFolderTest::Exists(const std::string& relative) const {
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing.
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(relative)));
}

std::vector<std::string> TempFolderTest::Entries(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(relative))) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order, and tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
}

std::u16string U16(const std::string& utf8) {
    return Utf8ToUtf16(utf8);
}

std::string U8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}
