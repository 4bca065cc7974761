// Ctrl+C during a match of billions of games: the command ends aborted (status 1) with its abort
// message, in text and in JSON. Played to their ends, these runs would take minutes, so a test
// that ends at all shows that the abort reached the match.
#include "cli/ChallengeCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/SweepCommand.h"
#include "common/ProcessState.h"
#include "support/CommandRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// A log stream that presses Ctrl+C once the job has said that it starts: from then on the
// workers are inside their first match.
class CInterruptOnStart : public std::stringbuf {
protected:
    int sync() override {
        if (!pressed && str().find("はじめるよー！") != std::string::npos) {
            pressed = true;
            SendInterrupt();
        }
        return 0;
    }

private:
    bool pressed = false;
};

struct LongRun {
    const char* name;
    CommandFunction command;
    std::vector<std::string> args;
    const char* abortMessage;
};

const LongRun kLongRuns[] = {
    {"simulate",
     RunSimulateCommand,
     {"--first-to", "2147483647", "--sets", "16", "--matches", "1", "--threads", "1"},
     "∩（＞ヮ＜）q＜中止するよー！"},
    {"challenge",
     RunChallengeCommand,
     {"--first-to", "2147483647", "--worlds", "16", "--threads", "1"},
     "∩（＞ヮ＜）q＜中止するよー！"},
    {"sweep",
     RunSweepCommand,
     {"--first-to-list", "2147483647", "--from", "50", "--to", "50", "--sets", "16", "--matches",
      "1", "--threads", "1"},
     "∩（＞ヮ＜）q＜連続処理も中止したよー！"},
};

class LongMatchInterruptTest : public ::testing::TestWithParam<LongRun> {};

TEST_P(LongMatchInterruptTest, CtrlCEndsTheRunAsAborted) {
    const LongRun& run = GetParam();
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "text");
        std::vector<std::string> args = run.args;
        if (json) {
            args.insert(args.end(), {"--format", "json"});
        }
        CInterruptOnStart log;
        std::ostream logStream(&log);
        std::ostringstream other;
        // The log goes to standard output in text, to standard error with JSON.
        const int status =
            json ? run.command(args, other, logStream) : run.command(args, logStream, other);
        EXPECT_EQ(status, 1) << log.str();
        EXPECT_NE(log.str().find(run.abortMessage), std::string::npos) << log.str();
        if (json) {
            const auto doc = nlohmann::json::parse(other.str());
            EXPECT_EQ(doc["status"], "aborted");
            EXPECT_EQ(doc["exit_status"], 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, LongMatchInterruptTest, ::testing::ValuesIn(kLongRuns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
