// A program killed while it saves its settings leaves the old file or the new one, never a mix:
// a child process saves two versions in turn until it is killed at an arbitrary moment.
#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "foundation/CCharW.h"
#include "foundation/CIniStore.h"
#include "platform/Utf8.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 5;

// Large, so that a save takes long enough for the kill to land inside it.
std::u16string Version(int which) {
    return std::u16string(200000, which == 0 ? u'a' : u'b');
}

int SaveVersion(const std::u16string& path, int which) {
    CIniStore store;
    store.Load(path.c_str());
    store.Set(u"DividingDriver", u"Folder", Version(which).c_str());
    return store.Save(false);
}

// Saves the two versions in turn for ever, writing one byte to the pipe after each save.
[[noreturn]] void SaveUntilKilled(const std::u16string& path, int reportFd) {
    for (int which = 1;; which ^= 1) {
        if (SaveVersion(path, which) != 0) {
            _exit(3);
        }
        const char saved = 's';
        if (write(reportFd, &saved, 1) != 1) {
            _exit(4);
        }
    }
}

class SettingsSaveKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.PathOf("quorvane.ini");
        WriteFileBytes(path, "[Window]\nTab=1\n; kept comment\n[DividingDriver]\nFolder=x\n");
        path16 = Utf8ToUtf16(path);
        for (int which : {1, 0}) { // ends with version 0 in place
            ASSERT_EQ(SaveVersion(path16, which), 0);
            versions[which] = ReadFileBytes(path);
        }
    }

    // Starts a saving child, lets it finish some saves, kills it and reaps it.
    void KillDuringSaves(int savesFirst) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            SaveUntilKilled(path16, report[1]);
        }
        close(report[1]);
        char saved;
        for (int i = 0; i < savesFirst; ++i) {
            ASSERT_EQ(read(report[0], &saved, 1), 1) << "the child stopped saving";
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(report[0]);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child failed a save: " << status;
    }

    TempFolder folder;
    std::string path;
    std::u16string path16;
    std::string versions[2];
};

TEST_F(SettingsSaveKillTest, TheFileIsAlwaysOneWholeVersion) {
    for (int round = 0; round < kKills; ++round) {
        KillDuringSaves(1 + round * 3);
        const std::string bytes = ReadFileBytes(path);
        EXPECT_TRUE(bytes == versions[0] || bytes == versions[1])
            << "round " << round << ": " << bytes.size() << " bytes, neither version";
        CIniStore store;
        ASSERT_EQ(store.Load(path16.c_str()), 0);
        CCharW tab;
        store.Get(u"Window", u"Tab", u"", tab);
        EXPECT_EQ(std::u16string(tab.GetText()), u"1");
    }
}

} // namespace
