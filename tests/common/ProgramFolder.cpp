/*
 * Points QUORVANE_HOME at the test's temporary folder in SetUp and restores it in TearDown; the
 * helpers turn names relative to that folder into full paths first.
 */
#include "common/ProgramFolder.h"

#include "common/Environment.h"
#include "common/FileBytes.h"

#include <cstdlib>

void ProgramFolderTest::SetUp() {
    const char* home = std::getenv("QUORVANE_HOME");
    // Unset and empty are told apart, so TearDown removes the variable in the first case and puts
    // back "" in the second.
    hadHome = home != nullptr;
    savedHome = hadHome ? home : "";
    SetEnvironment("QUORVANE_HOME", folder.Path() + "/");
}

void ProgramFolderTest::TearDown() {
    if (hadHome) {
        SetEnvironment("QUORVANE_HOME", savedHome);
    } else {
        UnsetEnvironment("QUORVANE_HOME");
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
