// Command lines as a script writer tries them: each is either taken with the meaning it states or
// refused with exit status 2 and a message naming the option (and its range), in text and in
// JSON alike; nothing from outside reaches a stream with a control character left in it.
#include "cli/ChallengeCommand.h"
#include "cli/ExactCommand.h"
#include "cli/RecordCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/SweepCommand.h"
#include "cli/TallyCommand.h"
#include "common/Environment.h"
#include "common/NativePath.h"
#include "common/TempFolderBase.h"
#include "support/CommandRun.h"
#include "support/ReplayFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One command line and what must come of it. Both tests below run each case, once as text and once
// as JSON, so the expectations have to hold for the two forms.
struct CommandLineCase {
    const char* name;
    CommandFunction command;
    std::vector<std::string> args; // "@" stands for the test's folder
    int status;
    // Refused: the message on stderr and first of the JSON failures. Run: a part of the text
    // output ("" for none).
    std::string shows;
    // A value of the JSON document, as JSON text (none when pointer is empty).
    std::string pointer = {};
    // Parsed before it is compared, so it must be valid JSON: 33.5 is a number, while a text needs
    // its own quotes, as in "\"3,5\"".
    std::string value = {};
};

// Keeps the cases that really simulate short. Like the message parts below, it has to stand above
// kCases, which is built from it: objects of one file are initialised from top to bottom.
const std::vector<std::string> kQuick = {"--sets", "2", "--matches", "3", "--threads", "1"};

// Works on a copy, so kQuick stays as it is. An option given again at the end replaces the earlier
// one: kQuick sets --threads 1, the case appends 0000000002, and the JSON is expected to say 2.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Filler for the pattern limit of 4096 characters: 4090 of them and "|SOLBA" make exactly 4096 and
// are taken, 4097 are refused. The prefix "1p:" is not counted, as the message still says 4097.
std::string Xs(size_t count) {
    return std::string(count, 'X');
}

// Ends just before the quoted value, which each case adds as it was typed.
const std::string kListProblem =
    "option --first-to-list needs whole numbers in 1..2147483647 separated by commas, not ";
const std::string kDayProblem = "needs a day of the calendar as YYYY-MM-DD, not ";

// For a refused line, shows must be the whole message, since the JSON test compares it for
// equality and the text test expects a line end after it; for a run, any part of the text output
// will do. Numbers go by value, not by length: " 3, 05 " becomes "3,5" and 0033.50 becomes 33.5,
// while 2147483648 is one above the largest --first-to. Quoted input comes back with its control
// characters spelled out: the bytes C2 9B, which are U+009B in UTF-8, are shown as the four
// characters \x9b.
const CommandLineCase kCases[] = {
    // Beyond the exact values' bound: the JSON says why it has no values.
    {"exact beyond the bound",
     RunExactCommand,
     {"--first-to", "1000000000"},
     0,
     "理論値：1試合は1000000000本先取。理論値は999999999本先取まで計算します",
     "/not_computed/longest_first_to",
     "999999999"},
    {"exact beyond the bound has no match values",
     RunExactCommand,
     {"--first-to", "1000000000"},
     0,
     "",
     "/match",
     "null"},
    // A sweep of no points.
    {"sweep descending",
     RunSweepCommand,
     {"--from", "90", "--to", "10"},
     2,
     "option --from 90 is above --to 10"},
    {"sweep list of words",
     RunSweepCommand,
     {"--first-to-list", "a,b"},
     2,
     kListProblem + "\"a,b\""},
    {"sweep empty list", RunSweepCommand, {"--first-to-list", ""}, 2, kListProblem + "\"\""},
    {"sweep negative list", RunSweepCommand, {"--first-to-list", "-3"}, 2, kListProblem + "\"-3\""},
    {"sweep list with a gap",
     RunSweepCommand,
     {"--first-to-list", "3,,5"},
     2,
     kListProblem + "\"3,,5\""},
    {"sweep list beyond 32 bits",
     RunSweepCommand,
     {"--first-to-list", "9223372036854775808"},
     2,
     kListProblem + "\"9223372036854775808\""},
    {"sweep list with spaces and zeros", RunSweepCommand,
     With(kQuick, {"--from", "40", "--to", "40", "--first-to-list", " 3, 05 "}), 0, "",
     "/inputs/first_to_list", "\"3,5\""},
    {"sweep step 0",
     RunSweepCommand,
     {"--step", "0"},
     2,
     "option --step needs a whole number in 1..99, not \"0\""},
    // Numbers by their value, whatever their length; a value out of range refused.
    {"tally min-games with zeros",
     RunTallyCommand,
     {"@/replays", "--output-folder", "@/out", "--min-games", "0000000005"},
     0,
     "",
     "/inputs/min_games",
     "5"},
    {"simulate threads with zeros", RunSimulateCommand, With(kQuick, {"--threads", "0000000002"}),
     0, "", "/inputs/threads", "2"},
    {"simulate win rate with zeros", RunSimulateCommand, With(kQuick, {"--win-rate", "0033.50"}), 0,
     "", "/inputs/win_rate", "33.5"},
    {"simulate sets far below",
     RunSimulateCommand,
     {"--sets", "-1000000000"},
     2,
     "option --sets needs a whole number in 1..999999999, not \"-1000000000\""},
    {"simulate sets 0",
     RunSimulateCommand,
     {"--sets", "0"},
     2,
     "option --sets needs a whole number in 1..999999999, not \"0\""},
    {"simulate first-to beyond 32 bits",
     RunSimulateCommand,
     {"--first-to", "2147483648"},
     2,
     "option --first-to needs a whole number in 1..2147483647, not \"2147483648\""},
    {"simulate win rate above",
     RunSimulateCommand,
     {"--win-rate", "100.5"},
     2,
     "option --win-rate needs a number in 0..100, not \"100.5\""},
    {"simulate seed beyond 32 bits",
     RunSimulateCommand,
     {"--seed", "4294967296"},
     2,
     "option --seed needs a whole number in 0..4294967295, not \"4294967296\""},
    {"challenge worlds of 20 digits",
     RunChallengeCommand,
     {"--worlds", "99999999999999999999"},
     2,
     "option --worlds needs a whole number in 1..999999999, not \"99999999999999999999\""},
    {"exact weeks 0",
     RunExactCommand,
     {"--weeks", "0"},
     2,
     "option --weeks needs a whole number in 1..999999999, not \"0\""},
    // Days of the calendar.
    {"record February 30",
     RunRecordCommand,
     {"@/replays", "--me", "KELNA", "--from", "2024-02-30"},
     2,
     "option --from " + kDayProblem + "\"2024-02-30\""},
    {"record month 13",
     RunRecordCommand,
     {"@/replays", "--me", "KELNA", "--from", "2024-13-45"},
     2,
     "option --from " + kDayProblem + "\"2024-13-45\""},
    {"record day zero",
     RunRecordCommand,
     {"@/replays", "--me", "KELNA", "--to", "0000-00-00"},
     2,
     "option --to " + kDayProblem + "\"0000-00-00\""},
    {"record February 29 of a common year",
     RunRecordCommand,
     {"@/replays", "--me", "KELNA", "--from", "2015-02-29"},
     2,
     "option --from " + kDayProblem + "\"2015-02-29\""},
    {"record February 29 of a leap year",
     RunRecordCommand,
     {"@/replays", "--me", "KELNA", "--to", "2016-02-29"},
     0,
     "SOLBA\n├対戦：1戦 0勝1敗"},
    // Patterns whole, or refused when longer than the compiler takes safely.
    {"record long me pattern",
     RunRecordCommand,
     {"@/replays", "--me", Xs(300) + "|KELNA"},
     0,
     "SOLBA\n├対戦：1戦 0勝1敗"},
    {"record opponent pattern of the longest",
     RunRecordCommand,
     {"@/replays", "--me", "KELNA", "--opponent", Xs(4090) + "|SOLBA"},
     0,
     "SOLBA\n├対戦：1戦 0勝1敗"},
    {"record me pattern too long",
     RunRecordCommand,
     {"@/replays", "--me", Xs(4097)},
     2,
     "option --me takes a pattern of at most 4096 characters, not one of 4097"},
    {"tally long upper pattern",
     RunTallyCommand,
     {"@/replays", "--output-folder", "@/out", "--upper", "either:" + Xs(300) + "|SOLBA"},
     0,
     "",
     "/inputs/upper/pattern",
     "\"" + Xs(300) + "|SOLBA\""},
    {"tally lower pattern too long",
     RunTallyCommand,
     {"@/replays", "--lower", "1p:" + Xs(4097)},
     2,
     "option --lower takes a pattern of at most 4096 characters, not one of 4097"},
    // Every command refuses in JSON too.
    {"simulate unknown option", RunSimulateCommand, {"--bogus"}, 2, "unknown option: --bogus"},
    {"challenge value missing",
     RunChallengeCommand,
     {"--per-week"},
     2,
     "option --per-week needs a value"},
    {"sweep unknown handicap",
     RunSweepCommand,
     {"--handicap", "half"},
     2,
     "option --handicap needs none|give|receive, not \"half\""},
    {"tally without folder", RunTallyCommand, {}, 2, "the folder to tally is missing"},
    {"exact unknown option", RunExactCommand, {"--matches", "5"}, 2, "unknown option: --matches"},
    {"record without me",
     RunRecordCommand,
     {"@/replays"},
     2,
     "option --me is missing: the pattern of your own name(s)"},
    {"control characters quoted back",
     RunSimulateCommand,
     {"--sets", "\x1b[2J\xc2\x9b"},
     2,
     "option --sets needs a whole number in 1..999999999, not \"\\x1b[2J\\x9b\""},
    // Names of files and players from a hostile folder.
    {"tally of hostile names",
     RunTallyCommand,
     {"@/hostile\xc2\x9b", "--output-folder", "@/out"},
     0,
     "\\x9b/\\x1b]0;pwned\\x07.prdは読み込めなかったよー！"},
    {"record of hostile names",
     RunRecordCommand,
     {"@/hostile\xc2\x9b", "--me", "KELNA"},
     0,
     "\n ]0;pwned \\x9b2J\n├対戦：1戦 1勝0敗"},
    {"record of hostile names in TSV",
     RunRecordCommand,
     {"@/hostile\xc2\x9b", "--me", "KELNA", "--format", "tsv"},
     0,
     "\n ]0;pwned \\x9b2J\t1\t1\t0\t"},
};

// Whether text holds a control character other than a line feed (and the tabs between cells):
// C0, DEL, or C1 in UTF-8.
bool HoldsControl(const std::string& text, bool cells = false) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Zero after the last byte, so a C2 at the very end is not taken for the start of a C1
        // character.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const bool lineOrCellEnd = c == '\n' || (cells && c == '\t');
        // C1 characters are the two bytes C2 80 to C2 9F. A byte in 80 to 9F counts only after C2,
        // because Japanese text is full of such bytes: あ is E3 81 82. CR and NUL count as control
        // characters here, and so does a tab unless cells is set.
        if ((c < 0x20 && !lineOrCellEnd) || c == 0x7F ||
            (c == 0xC2 && next >= 0x80 && next <= 0x9F)) {
            return true;
        }
    }
    return false;
}

// GoogleTest builds this anew for every case of every test, so each run finds fresh replays and no
// output of an earlier one. QUORVANE_HOME points into the same folder, which keeps the commands
// away from the user's own settings.
class CommandLineCasesTest : public ::testing::TestWithParam<CommandLineCase> {
protected:
    CommandLineCasesTest() {
        root = NativePath(MakeUniqueTempFolder());
        SetEnvironment("QUORVANE_HOME", PathBytes(root));
        // KELNA has 2 games against 3 here and so loses, which is the 1戦 0勝1敗 of the record cases.
        // In the hostile folder it is 3 against 2, a win.
        WriteReplay(root / "replays/a.prd", 15, 2, 3, "KELNA", "SOLBA");
        // The folder's name ends in U+009B, so the commands meet a control character in the path
        // they are given as well as in the names below it.
        const fs::path hostile = NativePath(PathBytes(root) + "/hostile\xc2\x9b");
        // The literal is split before 2J because a hex escape takes every hex digit that follows,
        // and \x9b2 would be read as one character. This 9B stands alone and is not valid UTF-8;
        // the record cases expect it spelled out as \x9b, and the ESC and BEL turned into spaces.
        WriteReplay(hostile / "a.prd", 15, 3, 2, "KELNA",
                    "\x1b]0;pwned\x07\x9b"
                    "2J");
        // Not replays at all, so that the tally has to name them in its message about files it
        // could not read; the expected text shows ESC and BEL as \x1b and \x07.
        std::ofstream(hostile / "\x1b]0;pwned\x07.prd") << "not a replay";
        std::ofstream(hostile / "\x1b[2J.prd") << "not a replay";
    }
    // The variable is process-wide, so it is unset before the folder it points to is removed.
    ~CommandLineCasesTest() override {
        UnsetEnvironment("QUORVANE_HOME");
        fs::remove_all(root);
    }

    // Turns "@/replays" into the replays folder under root. Only a leading "@" counts, and an
    // empty argument, as in the empty list case, passes through unchanged. The arguments are a
    // copy, as the case itself is shared by both tests.
    std::vector<std::string> Expand(std::vector<std::string> args) const {
        for (std::string& arg : args) {
            if (!arg.empty() && arg[0] == '@') {
                arg = root.string() + arg.substr(1);
            }
        }
        return args;
    }

    fs::path root;
};

TEST_P(CommandLineCasesTest, TextSaysWhatRanOrWhyNot) {
    const CommandLineCase& c = GetParam();
    const CommandRun run = RunCommand(c.command, Expand(c.args));
    EXPECT_EQ(run.status, c.status) << run.err;
    // Only a case that asks for tsv may have tabs, and only on standard output; in the error text
    // a tab is always a failure.
    const bool cells = std::find(c.args.begin(), c.args.end(), "tsv") != c.args.end();
    EXPECT_FALSE(HoldsControl(run.out, cells)) << run.out;
    EXPECT_FALSE(HoldsControl(run.err)) << run.err;
    if (c.status == 2) {
        EXPECT_EQ(run.out, "");
        // The line end is part of the search, so the message must stop where shows does, with
        // nothing added after it.
        EXPECT_NE(run.err.find(c.shows + "\n"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: quorvane-cli"), std::string::npos) << run.err;
    } else {
        // An empty shows is found in any text, so such a case checks only the status and the
        // control characters here and leaves the rest to the JSON test.
        EXPECT_NE(run.out.find(c.shows), std::string::npos) << run.out;
    }
}

TEST_P(CommandLineCasesTest, JsonIsWrittenWhateverTheEnd) {
    const CommandLineCase& c = GetParam();
    // Comes last so that it overrides a --format the case brings itself, as the TSV case does.
    const CommandRun run = RunCommand(c.command, With(Expand(c.args), {"--format", "json"}));
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_FALSE(HoldsControl(run.out)) << run.out;
    EXPECT_FALSE(HoldsControl(run.err)) << run.err;
    // With exceptions turned off, a text that is not JSON gives a discarded value, and the
    // assertion below can print the output before anything is read from it.
    const auto doc = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << run.out;
    // Unlike in text form, a refused line still writes to standard output: the document carries
    // the status and the message, and standard error repeats the message for a reader at the
    // terminal.
    if (c.status == 2) {
        EXPECT_EQ(doc["status"], "bad-command-line");
        EXPECT_EQ(doc["exit_status"], 2);
        // An assertion, not an expectation, because the next check reads the first element.
        ASSERT_FALSE(doc["failures"].empty()) << doc.dump();
        EXPECT_EQ(doc["failures"][0], c.shows);
        EXPECT_NE(run.err.find(c.shows + "\n"), std::string::npos) << run.err;
    }
    if (!c.pointer.empty()) {
        EXPECT_EQ(doc[nlohmann::json::json_pointer(c.pointer)], nlohmann::json::parse(c.value));
    }
}

// Runs both tests over the whole table and names each run after its case, so a failure shows which
// line of the table it was.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineCasesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // GoogleTest takes only letters, digits and underscores in these
                                 // names: "sweep step 0" becomes sweep_step_0. Names must stay
                                 // unique after this, so two cases may not differ in spaces or
                                 // punctuation alone. The cast is needed because isalnum is
                                 // undefined for negative values, which a plain char can hold.
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace
