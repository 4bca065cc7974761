/*
 * Points QUORVANE_HOME at the test's temporary folder and restores it afterwards, while the
 * helpers turn relative names into paths there.
 */
#include "common/ProgramFolder.h"

#include "common/FileBytes.h"

#include <cstdlib>

void ProgramFolderTest::SetUp() {
    const char* home = std::getenv("QUORVANE_HOME");
    hadHome = home != nullptr;
    // The value is copied because setenv may invalidate the pointer from getenv; hadHome tells an
    // unset variable from an empty one.
    savedHome = hadHome ? home : "";
    setenv("QUORVANE_HOME", (folder.Path() + "/").c_str(), 1);
}

void ProgramFolderTest::TearDown() {
    if (hadHome) {
        setenv("QUORVANE_HOME", savedHome.c_str(), 1);
    } else {
        unsetenv("QUORVANE_HOME");
    }
}

std::u16string ProgramFolderTest::Path16(const std::string& relative) const {
    return U16(PathOf(relative));
}

void ProgramFolderTest::WriteBytes(const std::string& relative, const std::string& bytes) const {
    WriteFileBytes(PathOf(relative), bytes);
}

std::string ProgramFolderTest::ReadBytes(const std::string& relative) const {
    return ReadFileBytes(PathOf(relative));
}
