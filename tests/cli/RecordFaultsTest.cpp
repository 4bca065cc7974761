// The record never shows a wrong number as right: after every fault (a folder that cannot be
// opened, an open-file limit, an open that fails) its JSON equals a run on a fresh index, or the
// run fails with status 3 and a message, and the index keeps nothing the fault made up.
#include "cli/RecordCommand.h"
#include "common/OpenFaultScope.h"
#include "common/TempFolder.h"
#include "support/ChildRun.h"
#include "support/CommandRun.h"
#include "support/ReplayFixture.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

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
    ~RecordFaultsTest() override { unsetenv("QUORVANE_HOME"); }

    std::string ReplayPath(int i) const {
        const char* folder = i % 3 == 0 ? "tree/" : i % 3 == 1 ? "tree/a/" : "tree/b/";
        return home.PathOf(folder + std::to_string(i) + ".prd");
    }
    std::string Tree() const { return home.PathOf("tree"); }

    // A run over the tree with this test's index, or with an index made anew for it.
    CommandRun Record(bool fresh = false) const {
        const TempFolder& folder = fresh ? freshHome : home;
        setenv("QUORVANE_HOME", folder.Path().c_str(), 1);
        if (fresh) {
            std::filesystem::remove(freshHome.PathOf("replay-index.sqlite"));
        }
        return RunCommand(RunRecordCommand, {Tree(), "--me", "ME", "--subfolders", "--min-games",
                                             "1", "--format", "json"});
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

} // namespace
