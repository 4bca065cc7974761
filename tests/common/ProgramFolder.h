#pragma once
// A test whose program folder (QUORVANE_HOME) is a fresh temporary folder; the variable is put
// back as it was after the test. Names are relative to the folder.
#include "common/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const std::string& relative) const { return folder.PathOf(relative); }
    std::u16string Path16(const std::string& relative) const;
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    std::string ReadBytes(const std::string& relative) const;
    bool Exists(const std::string& relative) const { return folder.Exists(relative); }
    std::vector<std::string> Entries(const std::string& relative = "") const {
        return folder.Entries(relative);
    }

    TempFolder folder;

private:
    std::string savedHome;
    bool hadHome = false;
};
