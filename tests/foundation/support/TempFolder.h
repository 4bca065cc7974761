#pragma once
// A fresh folder for one test that also stands in for the program folder (QUORVANE_HOME).
// It is removed with everything in it after the test.
#include <gtest/gtest.h>
#include <string>
#include <vector>

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The absolute path of a name inside the folder (root() ends with "/").
    std::string PathOf(const std::string& relative) const { return root + relative; }
    std::u16string Path16(const std::string& relative) const;
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    std::string ReadBytes(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // The names in the folder (one level), sorted.
    std::vector<std::string> Entries(const std::string& relative = "") const;

    std::string root;

private:
    std::string savedHome;
    bool hadHome = false;
};

// Conversions for the tests' expectations and messages.
std::u16string U16(const std::string& utf8);
std::string U8(std::u16string_view text);
