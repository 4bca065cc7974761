// The program folder on Windows: QUORVANE_HOME, then a portable copy's own folder, then
// "%APPDATA%\Quorvane", made on first use.
#include "common/Environment.h"
#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "platform/AppFolder.h"
#include "platform/FilesEntry.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        UnsetEnvironment("QUORVANE_HOME");
        SetEnvironment("APPDATA", folder.PathOf("Roaming"));
    }
    void TearDown() override {
        UnsetEnvironment("QUORVANE_HOME");
        SetEnvironment("APPDATA", savedAppData);
    }

    TempFolder folder;
    const std::string savedAppData = std::getenv("APPDATA") ? std::getenv("APPDATA") : "";
};

// A folder named by QUORVANE_HOME that is not there yet is made, with its missing parents. (Its
// access list admits only the user; Wine keeps no access lists, so that is not tested here.)
TEST_F(ProgramFolderTest, TheOverrideWinsGetsASlashAndIsMadeWhenMissing) {
    std::string typed = folder.PathOf("deep/home");
    std::replace(typed.begin(), typed.end(), '/', '\\');
    SetEnvironment("QUORVANE_HOME", typed);
    EXPECT_EQ(GetProgramFolder(), folder.PathOf("deep/home/"));
    EXPECT_EQ(ProbePath(folder.PathOf("deep/home")), PathKind::Folder);
}

TEST_F(ProgramFolderTest, WithoutOverrideOrMarkerItIsTheApplicationDataFolder) {
    EXPECT_EQ(ChooseProgramFolderKind("", folder.PathOf("exe/")), ProgramFolderKind::PerUser);
    EXPECT_EQ(GetProgramFolder(), folder.PathOf("Roaming/Quorvane/"));
    EXPECT_EQ(ProbePath(folder.PathOf("Roaming/Quorvane")), PathKind::Folder);
}

TEST_F(ProgramFolderTest, APortableMarkerOrSettingsFileKeepsItBesideTheProgram) {
    for (const char* marker : {"portable", "quorvane.ini"}) {
        TempFolder exe;
        WriteFileBytes(exe.PathOf(marker), "");
        EXPECT_EQ(ChooseProgramFolderKind("", exe.Path() + "/"), ProgramFolderKind::Portable)
            << marker;
        EXPECT_EQ(ChooseProgramFolderKind("C:/x", exe.Path() + "/"), ProgramFolderKind::Override);
    }
    const std::string executable = GetExecutableFolder();
    ASSERT_FALSE(executable.empty());
    EXPECT_EQ(executable.back(), '/');
    EXPECT_EQ(executable.find('\\'), std::string::npos);
    EXPECT_EQ(GetProgramFileName(), "ProgramFolderTest.exe");
}

} // namespace
