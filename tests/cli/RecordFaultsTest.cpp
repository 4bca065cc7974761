// The record never shows a wrong number as right: after every fault (a folder that cannot be
// opened, an open-file limit, an open that fails) its JSON equals a run on a fresh index, or the
// run fails with status 3 and a message, and the index keeps nothing the fault made up.
#include "cli/RecordCommand.h"
#include "common/ChildProcess.h"
#include "common/Environment.h"
#include "common/OpenFaultScope.h"
#include "common/TempFolder.h"
#include "support/CommandRun.h"
#include "support/ReplayFixture.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kReplays = 150;

// A tree of replays against three opponents, in the top folder and two subfolders, with its own
// program folder (and so its own index) and a second one for runs on a fresh index.
class RecordFaultsTest : public ::testing::Test {
protected:
    RecordFaultsTest() {
        const char* const opponents[] = {"ALICE", "BOB", "CAROL"};
        for (int i = 0; i < kReplays; ++i) {
            WriteReplay(ReplayPath(i), 10 + i % 7, i % 4, i * 7 % 5, "ME", opponents[i % 5 % 3]);
        }
    }
    ~RecordFaultsTest() override { UnsetEnvironment("QUORVANE_HOME"); }

    std::string ReplayPath(int i) const {
        const char* folder = i % 3 == 0 ? "tree/" : i % 3 == 1 ? "tree/a/" : "tree/b/";
        return home.PathOf(folder + std::to_string(i) + ".prd");
    }
    std::string Tree() const { return home.PathOf("tree"); }

    // A run over the tree with this test's index, or with an index made anew for it.
    CommandRun Record(bool fresh = false) const {
        const TempFolder& folder = fresh ? freshHome : home;
        SetEnvironment("QUORVANE_HOME", folder.Path());
        if (fresh) {
            std::filesystem::remove(freshHome.PathOf("replay-index.sqlite"));
        }
        return RunCommand(RunRecordCommand, {Tree(), "--me", "ME", "--subfolders", "--min-games",
                                             "1", "--format", "json"});
    }

    // Record() in a child process prepared by prepare.
    CommandRun RecordInChild(const std::function<bool()>& prepare) const {
        const ChildOutput child = RunInChild(prepare, [this] {
            const CommandRun run = Record();
            return ChildOutput{run.status, run.out, run.err};
        });
        return CommandRun{child.status, child.out, child.err};
    }

    TempFolder home;
    TempFolder freshHome;
};

Json Parse(const CommandRun& run) {
    Json doc = Json::parse(run.out, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << run.out << run.err;
    return doc;
}

// The document without what depends on the index's past: how many files this run read.
Json Results(Json doc) {
    if (doc["report"].is_object()) {
        doc["report"]["scan"].erase("read");
    }
    return doc;
}

// The Results of a run that must have finished.
Json FinishedResults(const CommandRun& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    return Results(Parse(run));
}

// A rule that fails the nth open (from 1) of the folder whose path ends with ending.
OpenFaultRule FailNthFolderOpen(std::string ending, int nth, int error) {
    auto seen = std::make_shared<int>(0);
    const OpenFaultRule matches = FailOpensEndingWith(OpenedKind::Folder, std::move(ending), error);
    return [=](OpenedKind kind, std::string_view path) {
        return matches(kind, path) != 0 && ++*seen == nth ? error : 0;
    };
}

struct FolderFault {
    const char* folder; // relative to the program folder
    int nth;            // 1: the listing's open, 2: the open that compares its files' stamps
};

// The case of "ulimit -n 6" on a filled index: the listing found every file, but a folder could
// not be opened to compare them. Nothing may be dropped, and the run may not pass for whole.
TEST_F(RecordFaultsTest, AFolderThatCannotBeOpenedFailsTheRunAndDropsNothing) {
    const Json expected = FinishedResults(Record(true));
    ASSERT_EQ(FinishedResults(Record()), expected);
    const FolderFault faults[] = {{"tree", 1}, {"tree/a", 1}, {"tree/b", 2}, {"tree", 2}};
    for (const FolderFault& fault : faults) {
        for (const int error : {EMFILE, EACCES, EIO}) {
            SCOPED_TRACE(std::string(fault.folder) + " open " + std::to_string(fault.nth) +
                         ", errno " + std::to_string(error));
            CommandRun failed;
            {
                const OpenFaultScope scope(
                    FailNthFolderOpen(std::string(fault.folder) + "/", fault.nth, error));
                failed = Record();
            }
            EXPECT_EQ(failed.status, 3);
            const Json doc = Parse(failed);
            EXPECT_EQ(doc["status"], "failed");
            EXPECT_EQ(doc["failures"], Json::array({home.PathOf(fault.folder) +
                                                    "の中が読めなかったよー！ ＞∩（＞ヮ＜）q"}));
            EXPECT_TRUE(doc["report"].is_null());

            const CommandRun after = Record();
            const Json scan = Parse(after)["report"]["scan"];
            EXPECT_EQ(scan["dropped"], 0);
            EXPECT_EQ(scan["read"], 0);
            EXPECT_EQ(FinishedResults(after), expected);
        }
    }
}

// Real limits on a filled index, from too low to list the folder on: each run fails with a
// message, or gives the fresh index's results, or says how many replays it could not read; and
// the next run with the usual limit gives the fresh index's results.
TEST_F(RecordFaultsTest, ALowOpenFileLimitFailsTheRunOrSaysWhatItCouldNotRead) {
    const Json expected = FinishedResults(Record(true));
    ASSERT_EQ(FinishedResults(Record()), expected);
    int failedRuns = 0;
    for (int extra = 0; extra <= 12; ++extra) {
        SCOPED_TRACE("descriptors beyond those open: " + std::to_string(extra));
        const CommandRun limited = RecordInChild(LimitOpenFiles(extra));
        ASSERT_NE(limited.status, kChildSkipped) << "setrlimit failed";
        if (limited.status == 0) {
            const Json doc = Parse(limited);
            if (doc["report"]["scan"]["not_read"] == 0) {
                EXPECT_EQ(Results(doc), expected);
            } else {
                EXPECT_NE(limited.err.find("個の録画ファイルが今回は読めなかったから、次回また読ん"
                                           "でみるよー！"),
                          std::string::npos);
            }
        } else {
            ++failedRuns;
            EXPECT_EQ(limited.status, 3) << limited.err;
            EXPECT_FALSE(Parse(limited)["failures"].empty());
        }
        const CommandRun after = Record();
        EXPECT_EQ(Parse(after)["report"]["scan"]["dropped"], 0);
        EXPECT_EQ(FinishedResults(after), expected);
    }
    EXPECT_GT(failedRuns, 0) << "the lowest limits leave no descriptor to list the folder";
}

// A fresh index under low limits: the read-ahead keeps within the limit, so every replay is read
// and the document is the one of a run without a limit.
TEST_F(RecordFaultsTest, UnderALowOpenFileLimitEveryReplayIsRead) {
    const Json expected = Parse(Record(true));
    for (const int extra : {10, 14, 24, 40, 70}) {
        SCOPED_TRACE("descriptors beyond those open: " + std::to_string(extra));
        fs::remove(home.PathOf("replay-index.sqlite"));
        const CommandRun limited = RecordInChild(LimitOpenFiles(extra));
        ASSERT_NE(limited.status, kChildSkipped) << "setrlimit failed";
        EXPECT_EQ(limited.status, 0) << limited.err;
        EXPECT_EQ(Parse(limited), expected) << limited.err;
    }
}

struct OpenFault {
    const char* name;
    int error;
};

// Opens that fail on the first run (as with too many open files, or replays at mode 000): the
// run says how many it could not read and names them, stores nothing of them, and the next run
// reads them and gives the fresh index's results. A replay that changed and could not be read
// keeps no earlier head either.
TEST_F(RecordFaultsTest, AReplayThatCouldNotBeOpenedIsReadAgainNextRun) {
    const Json expected = FinishedResults(Record(true));
    for (const OpenFault fault : {OpenFault{"EMFILE", EMFILE}, OpenFault{"EACCES", EACCES},
                                  OpenFault{"EIO", EIO}, OpenFault{"ENOMEM", ENOMEM}}) {
        SCOPED_TRACE(fault.name);
        fs::remove(home.PathOf("replay-index.sqlite"));
        const auto failTwo = [&](OpenedKind kind, std::string_view path) {
            const bool chosen = path == ReplayPath(3) || path == ReplayPath(4);
            return kind == OpenedKind::File && chosen ? fault.error : 0;
        };
        CommandRun first;
        {
            const OpenFaultScope scope(failTwo);
            first = Record();
        }
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(Parse(first)["report"]["scan"]["not_read"], 2);
        EXPECT_NE(first.err.find("2個の録画ファイルが今回は読めなかったから、次回また読んでみ"
                                 "るよー！ ＞∩（＞ヮ＜）q"),
                  std::string::npos)
            << first.err;
        for (const int i : {3, 4}) {
            EXPECT_NE(first.err.find(ReplayPath(i) + "が開けなかったよー！"), std::string::npos);
        }
        const CommandRun second = Record();
        EXPECT_EQ(Parse(second)["report"]["scan"]["read"], 2);
        EXPECT_EQ(FinishedResults(second), expected);
    }

    // Both replays change; while they cannot be read, the run counts neither the old nor the new
    // head, as a fresh index under the same fault does.
    for (const int i : {3, 4}) {
        WriteReplay(ReplayPath(i), 18, 3, 0, "ME", "DAVE");
        fs::last_write_time(ReplayPath(i),
                            fs::last_write_time(ReplayPath(i)) + std::chrono::seconds(2));
    }
    const OpenFaultRule failTwo = [&](OpenedKind kind, std::string_view path) {
        const bool chosen = path == ReplayPath(3) || path == ReplayPath(4);
        return kind == OpenedKind::File && chosen ? EMFILE : 0;
    };
    Json faultedFresh;
    Json faulted;
    {
        const OpenFaultScope scope(failTwo);
        faultedFresh = FinishedResults(Record(true));
        faulted = FinishedResults(Record());
    }
    EXPECT_EQ(faulted, faultedFresh);
    EXPECT_EQ(FinishedResults(Record()), FinishedResults(Record(true)));
}

// Two replays at mode 000, later made readable, and a folder whose files cannot be looked up
// (read but not search permission): what could not be read is counted and read again, and
// nothing of it stays in the index.
TEST_F(RecordFaultsTest, FilesAndAFolderWithoutPermissionAreReadOnceTheyAllowIt) {
    const Json expected = FinishedResults(Record(true));
    chmod(ReplayPath(3).c_str(), 0);
    chmod(ReplayPath(4).c_str(), 0);
    const CommandRun locked = RecordInChild(AsUnprivilegedUser(home.Path()));
    if (locked.status == kChildSkipped) {
        GTEST_SKIP() << "no unprivileged user to run as";
    }
    EXPECT_EQ(locked.status, 0) << locked.err;
    EXPECT_EQ(Parse(locked)["report"]["scan"]["not_read"], 2) << locked.err;
    chmod(ReplayPath(3).c_str(), 0644);
    chmod(ReplayPath(4).c_str(), 0644);
    const CommandRun unlocked = RecordInChild(AsUnprivilegedUser(home.Path()));
    EXPECT_EQ(Parse(unlocked)["report"]["scan"]["read"], 2);
    EXPECT_EQ(FinishedResults(unlocked), expected);

    chmod(home.PathOf("tree/b").c_str(), 0600);
    const CommandRun unsearchable = RecordInChild(AsUnprivilegedUser(home.Path()));
    const Json scan = Parse(unsearchable)["report"]["scan"];
    EXPECT_EQ(scan["not_read"], kReplays / 3) << unsearchable.err;
    EXPECT_EQ(scan["dropped"], 0) << "they may all be there";
    chmod(home.PathOf("tree/b").c_str(), 0700);
    EXPECT_EQ(FinishedResults(RecordInChild(AsUnprivilegedUser(home.Path()))), expected);
}

} // namespace
