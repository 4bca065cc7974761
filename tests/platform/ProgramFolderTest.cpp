/*
 * Checks on POSIX systems how the program's folder is chosen from the environment and marker
 * files, and how it is made on first use. The fixture gives its tests an empty root and no
 * override; they then set variables that GetProgramFolder picks up when called. The environment
 * belongs to the whole process, so these tests must not share it with others running at the same
 * time.
 */
#include "platform/AppFolder.h"
#include "platform/UserFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A fresh folder, and the environment variables of the rules saved and restored around the test.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart; remove_all clears what an
        // earlier process with the same id left.
        root = fs::temp_directory_path() / ("quorvane-folder-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        for (const char* name : {"QUORVANE_HOME", "XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // wasSet tells an unset variable from an empty one, so TearDown can restore either
            // exactly.
            saved.push_back({name, value != nullptr, value ? value : ""});
        }
        // An override from the developer's own shell would otherwise win over the XDG folder the
        // tests expect.
        unsetenv("QUORVANE_HOME");
    }
    void TearDown() override {
        for (const Saved& s : saved) {
            s.wasSet ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
        }
        fs::remove_all(root);
    }
    std::string Folder(const std::string& relative) const { return (root / relative).string(); }

    fs::path root;

private:
    struct Saved {
        const char* name;
        bool wasSet;
        std::string value;
    };
    std::vector<Saved> saved;
};

mode_t ModeOf(const std::string& path) {
    // Zeroed first, so a path that stat can't read gives mode 0, which matches no expected mode.
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(UserConfigFolder, FollowsTheXdgRules) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/cfg", "/home/u", "/cfg/quorvane/"},
        {"/cfg/", "/home/u", "/cfg/quorvane/"},
        {"", "/home/u", "/home/u/.config/quorvane/"},
        {"relative/cfg", "/home/u", "/home/u/.config/quorvane/"},
        {"", "/home/u/", "/home/u/.config/quorvane/"},
    };
    // "/cfg" and "/cfg/" give the same folder with no doubled slash; an empty or relative XDG
    // value falls back to ".config" under the home.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
        EXPECT_EQ(UserConfigFolder(c.xdg, c.home), c.expected);
    }
}

TEST(UserConfigFolder, WithoutAHomeTakesTheAccountsHome) {
    const std::string folder = UserConfigFolder("", "");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_TRUE(folder.ends_with("/.config/quorvane/"));
}

TEST_F(ProgramFolderTest, PortableMarkersAndTheOverrideChooseTheFolder) {
    const std::string exe = Folder("bin") + "/";
    fs::create_directories(exe);
    EXPECT_EQ(ChooseProgramFolderKind("", exe), ProgramFolderKind::PerUser);
    std::ofstream(exe + "quorvane.ini") << "[Window]\n";
    EXPECT_EQ(ChooseProgramFolderKind("", exe), ProgramFolderKind::Portable);
    // Removed so that the next check rests on the "portable" file alone, which may be empty.
    fs::remove(exe + "quorvane.ini");
    std::ofstream(exe + "portable");
    EXPECT_EQ(ChooseProgramFolderKind("", exe), ProgramFolderKind::Portable);
    // The marker is still there, so this shows the override outranking it.
    EXPECT_EQ(ChooseProgramFolderKind("/elsewhere", exe), ProgramFolderKind::Override);
}

TEST_F(ProgramFolderTest, PerUserFolderIsMadePrivateOnFirstUse) {
    setenv("XDG_CONFIG_HOME", Folder("deep/config").c_str(), 1);
    const std::string folder = GetProgramFolder();
    EXPECT_EQ(folder, Folder("deep/config") + "/quorvane/");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(Folder("deep/config")), 0700u);
    // A second use finds it and changes nothing.
    chmod(folder.c_str(), 0750);
    // 0750 differs from the 0700 given at creation, so a repeated chmod would show here.
    EXPECT_EQ(GetProgramFolder(), folder);
    EXPECT_EQ(ModeOf(folder), 0750u);
}

TEST_F(ProgramFolderTest, AFolderThatCannotBeMadeIsStillNamed) {
    // A plain file as the parent makes creation fail even for root, which permission bits would
    // not.
    std::ofstream(Folder("occupied")) << "a file where the folder should be";
    setenv("XDG_CONFIG_HOME", Folder("occupied").c_str(), 1);
    EXPECT_EQ(GetProgramFolder(), Folder("occupied") + "/quorvane/");
    EXPECT_EQ(MakePrivateFolderChain(Folder("occupied") + "/quorvane/"), -1);
    EXPECT_FALSE(fs::exists(Folder("occupied") + "/quorvane"));
}

TEST_F(ProgramFolderTest, OverrideIsMadePrivateWhenMissing) {
    setenv("QUORVANE_HOME", Folder("deep/home").c_str(), 1);
    // The override is used as it stands: it gains a slash but no "quorvane" subfolder.
    EXPECT_EQ(GetProgramFolder(), Folder("deep/home") + "/");
    EXPECT_TRUE(fs::is_directory(Folder("deep/home")));
    EXPECT_EQ(ModeOf(Folder("deep/home")), 0700u);
    EXPECT_EQ(ModeOf(Folder("deep")), 0700u);
}

} // namespace
