/*
 * Points QUORVANE_HOME at a new folder under /tmp before the test body and removes both
 * afterwards.
 */
#include "support/TempHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void TempHomeTest::SetUp() {
    // A writable array, because mkdtemp replaces the six X's in place with the name it made.
    char pattern[] = "/tmp/quorvane-sim-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = std::string(pattern) + "/";
    setenv("QUORVANE_HOME", root.c_str(), 1);
}

void TempHomeTest::TearDown() {
    unsetenv("QUORVANE_HOME");
    std::filesystem::remove_all(root);
}

std::string TempHomeTest::ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempHomeTest::Exists(const std::string& path) const {
    return std::filesystem::exists(path);
}
