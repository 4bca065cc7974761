// Ctrl+C that comes once the tally has saved its sheet: the run is what happened, a finished
// tally with its sheet, not an aborted one with a sheet left behind.
#include "cli/TallyCommand.h"
#include "common/NativePath.h"
#include "common/ProcessState.h"
#include "common/TempFolderBase.h"
#include "support/ReplayFixture.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A log stream that presses Ctrl+C as soon as the log says the sheet was saved: the job's
// worker writes that line after the save, so the signal comes after the tally's last look at
// the abort flag.
class CInterruptAfterSave : public std::stringbuf {
protected:
    int sync() override {
        if (!pressed && str().find("を保存したよー！") != std::string::npos) {
            pressed = true;
            SendInterrupt();
        }
        return 0;
    }

private:
    bool pressed = false;
};

class TallyAbortTest : public ::testing::TestWithParam<bool> {
protected:
    TallyAbortTest() {
        root = NativePath(MakeUniqueTempFolder());
        WriteReplay(root / "replays/a.prd", 15, 3, 2, "VENTE", "XY");
    }
    ~TallyAbortTest() override { fs::remove_all(root); }

    fs::path root;
};

TEST_P(TallyAbortTest, AnAbortAfterTheSaveLeavesAFinishedTally) {
    const bool json = GetParam();
    std::vector<std::string> args = {(root / "replays").string(), "--output-folder",
                                     (root / "out").string()};
    if (json) {
        args.insert(args.end(), {"--format", "json"});
    }
    CInterruptAfterSave log;
    std::ostream logStream(&log);
    std::ostringstream document;
    std::ostringstream err;
    // The log goes to standard output in text, to standard error with JSON.
    const int status =
        json ? RunTallyCommand(args, document, logStream) : RunTallyCommand(args, logStream, err);
    ASSERT_NE(log.str().find("を保存したよー！"), std::string::npos) << log.str();
    EXPECT_EQ(status, 0) << log.str();
    EXPECT_NE(log.str().find("∩（＞ヮ＜）q＜おわったよー！"), std::string::npos) << log.str();
    EXPECT_TRUE(fs::exists(root / "out/Marel.csv"));
    if (json) {
        const auto doc = nlohmann::json::parse(document.str());
        EXPECT_EQ(doc["status"], "finished");
        EXPECT_EQ(doc["report"]["sheet"], PathBytes(root) + "/out/Marel.csv");
    }
}

INSTANTIATE_TEST_SUITE_P(TextAndJson, TallyAbortTest, ::testing::Bool());

} // namespace
