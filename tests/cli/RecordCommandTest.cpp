/*
 * Runs the record command inside the test process on a small tree of made-up replays and checks
 * its text, TSV and JSON output, its exit statuses and the keys it stores. The fixture writes
 * three replay heads under a temporary root and makes that root the command's home, so
 * replay-index.sqlite appears beside the replays folder. Each test starts without an index, and
 * later runs within a test build on what earlier ones stored. One test also opens the index
 * directly and passes it to the table and match list functions, to compare their counts with the
 * command's.
 */
#include "cli/RecordCommand.h"

#include "common/Environment.h"
#include "common/NativePath.h"
#include "common/TempFolderBase.h"
#include "platform/PathSyntax.h"
#include "record/OpponentMatches.h"
#include "record/RecordTable.h"
#include "record/sqlite/SqliteDatabase.h"
#include "support/CommandRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The replay head of a match on 2015-month-01 between two ASCII names.
std::string ReplayHead(int month, const std::string& name1, int games1, const std::string& name2,
                       int games2) {
    // Starts from 112 zero bytes and sets only the fields these tests need, at fixed offsets. The
    // length must stay 112, because the second name's 16 bytes end exactly there.
    std::string head(112, '\0');
    head.replace(0, 2, "SP");
    // The year is counted from 2000, so 15 comes out as 2015 in the expected periods.
    head[8] = 15;
    head[9] = static_cast<char>(month);
    head[10] = 1;
    head[16] = static_cast<char>(games1);
    head[18] = static_cast<char>(games2);
    // Replacing exactly as many bytes as the name has keeps every later offset in place. A name
    // may take up to 16 bytes: a longer first one would run into the second at 96, and a longer
    // second one would lengthen the head.
    head.replace(80, name1.size(), name1);
    head.replace(96, name2.size(), name2);
    return head;
}

// ME beats =RIVAL 3-1 in January, loses to it 2-3 in February with the sides swapped, and beats
// OTHER 3-0 in March. Only the February replay lies in the subfolder, so a run finds two files
// without --subfolders and three with it. The expected numbers of the tests derive from these
// scores.
class RecordCommandTest : public ::testing::Test {
protected:
    RecordCommandTest() {
        root = NativePath(MakeUniqueTempFolder());
        // Must be set before the first run, so that the index lands under this root and is removed
        // with it.
        SetEnvironment("QUORVANE_HOME", PathBytes(root));
        fs::create_directories(root / "replays/sub");
        Write("replays/a.prd", ReplayHead(1, "ME", 3, "=RIVAL", 1));
        Write("replays/sub/b.prd", ReplayHead(2, "=RIVAL", 3, "ME", 2));
        Write("replays/c.prd", ReplayHead(3, "ME", 3, "OTHER", 0));
    }
    ~RecordCommandTest() override {
        UnsetEnvironment("QUORVANE_HOME");
        fs::remove_all(root);
    }

    // The folder must exist already, since a file stream creates no folders. The temporary stream
    // closes at the end of the statement, so a run that follows sees the whole file.
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }

    // Puts the replays folder first, as the command's positional argument. Tests of another folder
    // call the command directly instead.
    CommandRun Record(std::vector<std::string> args) {
        args.insert(args.begin(), (root / "replays").string());
        return RunCommand(RunRecordCommand, args);
    }

    fs::path root;
};

TEST_F(RecordCommandTest, TextShowsEachOpponentAsATreeAfterTheLog) {
    const CommandRun run = Record({"--me", "ME", "--subfolders", "--min-games", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("3個の録画ファイルを読んで、0個を索引から外したよー！"),
              std::string::npos)
        << run.out;
    // ME won 3 + 2 = 5 games and lost 1 + 3 = 4, and 5 of 9 is 55.56%. The bounds are those of the
    // Wilson score interval with z = 1.96.
    EXPECT_NE(run.out.find("=RIVAL\n├対戦：2戦 1勝1敗（勝率50.00％）\n"
                           "├ゲーム：5勝4敗（勝率55.56％、95％区間26.67％〜81.12％）\n"),
              std::string::npos)
        << run.out;
    // The marks run from the oldest match to the newest: the win of January, then the loss of
    // February.
    EXPECT_NE(run.out.find("├直近10戦：○●\n├最長連勝：1　最長連敗：1\n"
                           "└期間：2015-01-01〜2015-02-01\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("合計\n├対戦：3戦 2勝1敗"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(root / "replay-index.sqlite"));
}

TEST_F(RecordCommandTest, TsvGivesTheSheetCellsAndTheLogGoesToStderr) {
    // Without --subfolders the February loss is not found, so =RIVAL has one win and the total is
    // two matches.
    const CommandRun run = Record({"--me", "ME", "--format", "tsv", "--min-games", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> read;
    for (std::string line; std::getline(lines, line);) {
        read.push_back(line);
    }
    ASSERT_EQ(read.size(), 4u) << run.out; // heading, =RIVAL, OTHER, total
    // The quote before =RIVAL keeps a spreadsheet from taking the name as a formula. The games are
    // 3-1, hence 75.00. Searching backwards from position 0 tests that the line starts with the
    // text.
    EXPECT_EQ(read[1].rfind("'=RIVAL\t1\t1\t0\t100.00\t3\t1\t75.00\t", 0), 0u) << read[1];
    EXPECT_EQ(read[3].rfind("合計\t2\t2\t0\t", 0), 0u) << read[3];
    EXPECT_NE(run.err.find("おわったよー！"), std::string::npos);
}

TEST_F(RecordCommandTest, JsonHoldsTheHeadInputsScanSkipsAndTable) {
    Record({"--me", "ME"}); // fills the index
    const CommandRun run =
        Record({"--me", "ME", "--subfolders", "--format", "json", "--first-to", "2", "--opponent",
                "=R.*", "--from", "2015-02-01", "--min-games", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    EXPECT_EQ(document["command"], "record");
    EXPECT_EQ(document["status"], "finished");
    EXPECT_EQ(document["exit_status"], 0);
    EXPECT_EQ(document["failures"], nlohmann::json::array());
    EXPECT_EQ(document["inputs"]["first_to"], 2);
    EXPECT_EQ(document["inputs"]["to"], nullptr);
    const nlohmann::json& report = document["report"];
    EXPECT_EQ(report["scan"]["files"], 3);
    EXPECT_EQ(report["scan"]["read"], 1) << "only the file of the subfolder is new";
    // The January match falls before --from. The March one is within the range and is left out by
    // the opponent pattern instead, so it does not count here.
    EXPECT_EQ(report["skipped"]["out_of_range"], 1);
    ASSERT_EQ(report["opponents"].size(), 1u);
    const nlohmann::json& rival = report["opponents"][0];
    EXPECT_EQ(rival["opponent"], "=RIVAL");
    EXPECT_EQ(rival["losses"], 1);
    // Only the 2-3 loss is left, and 2 games of 5 are 40%.
    EXPECT_NEAR(rival["game_win_rate"].get<double>(), 40, 1e-10);
    // At 40% a game, first to 2 is won 2-0 with chance 0.4 x 0.4 = 0.16, or 2-1 with 2 x 0.6 x
    // 0.16 = 0.192; together 0.352.
    EXPECT_NEAR(rival["first_to_chance"].get<double>(), 35.2, 1e-10); // 0.16 x 2.2
    EXPECT_EQ(rival["match_win_rate"], 0.0);
    EXPECT_EQ(report["total"]["matches"], 1);
}

// A run that fails still writes its document: the head says why, and there is no table.
TEST_F(RecordCommandTest, JsonOfAFailedRunHasItsFailuresAndNoReport) {
    const CommandRun missing = RunCommand(
        RunRecordCommand, {(root / "missing").string(), "--me", "ME", "--format", "json"});
    EXPECT_EQ(missing.status, 3);
    const nlohmann::json document = nlohmann::json::parse(missing.out);
    EXPECT_EQ(document["command"], "record");
    EXPECT_EQ(document["status"], "failed");
    EXPECT_EQ(document["exit_status"], 3);
    EXPECT_EQ(document["failures"], nlohmann::json::array({PathBytes(root / "missing") +
                                                           "が見つからないよー！ ＞∩（＞ヮ＜）q"}));
    EXPECT_EQ(document["report"], nullptr);

    // --me is read as a pattern, so an unclosed parenthesis fails the run with status 3, not the
    // status 2 of a bad command line.
    const CommandRun pattern = Record({"--me", "(ME", "--format", "json"});
    EXPECT_EQ(pattern.status, 3);
    EXPECT_EQ(nlohmann::json::parse(pattern.out)["failures"].size(), 1u) << pattern.out;
}

// A folder named in Shift-JIS beside one named with the replacement characters a lossy
// conversion of that name would give: the command reads the folder it was given.
TEST_F(RecordCommandTest, AFolderNameThatIsNoUtf8NamesThatFolder) {
    // In UTF-8 the byte 0x83 can only continue a character, never start one, so this name is not
    // valid UTF-8.
    const std::string shiftJis = "\x83\x8a\x83\x76"; // リプ
    const std::string replaced = "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd";
    fs::create_directories(root / shiftJis);
    fs::create_directories(root / replaced);
    Write(shiftJis + "/a.prd", ReplayHead(1, "ME", 3, "SJIS", 1));
    Write(replaced + "/a.prd", ReplayHead(1, "ME", 3, "FFFD", 1));
    const CommandRun run = RunCommand(RunRecordCommand, {(root / shiftJis).string(), "--me", "ME",
                                                         "--min-games", "1", "--format", "tsv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The opponent's name tells which of the two folders was read.
    EXPECT_NE(run.out.find("\nSJIS\t1\t1\t0\t"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("FFFD"), std::string::npos) << run.out;
}

std::vector<std::string> IndexKeys(const fs::path& index) {
    CSqliteDatabase database;
    // An ASSERT macro needs a function that returns void, so a failed open is only recorded here
    // and the function goes on.
    EXPECT_EQ(database.Open(index.string(), 0), 0);
    // Without ORDER BY the row order is not guaranteed, and the caller compares the keys as a
    // list.
    CSqliteStatement statement(database, "SELECT path FROM replay ORDER BY path");
    std::vector<std::string> keys;
    while (statement.Step() == 100) { // SQLITE_ROW
        keys.emplace_back(statement.ColumnBytes(0));
    }
    return keys;
}

// Every spelling of the folder, relative or not, gives its replays the same keys: the index
// holds one row per replay, and the parent's table and match list (what the window recomputes)
// count each replay once.
TEST_F(RecordCommandTest, EverySpellingOfTheFolderGivesTheSameKeys) {
    const std::string folder = PathBytes((root / "replays").lexically_normal());
    // The relative forms are resolved from replays/sub, where the runs take place. The one with
    // three steps up leaves the root itself and comes back in by its name.
    std::vector<std::string> forms = {
        "..",        "../",
        "./..",      "..//",
        "../sub/..", "../../../" + root.filename().string() + "/replays",
        folder,      folder + "/./sub/../",
    };
    // A leading "//" is the root here; on Windows it starts a share's name.
    if (IsAbsolutePath(u"/")) {
        forms.push_back("/" + folder + "//");
    }
    // The current folder belongs to the whole process. The loop uses EXPECT, not ASSERT, because a
    // failed ASSERT would return before the folder is set back.
    const fs::path before = fs::current_path();
    fs::current_path(root / "replays/sub");
    for (const std::string& form : forms) {
        const CommandRun run =
            RunCommand(RunRecordCommand, {form, "--me", "ME", "--subfolders", "--min-games", "1",
                                          "--format", "json"});
        EXPECT_EQ(run.status, 0) << form << ": " << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["inputs"]["folder"], folder) << form;
    }
    fs::current_path(before);

    // All the runs shared one index, so a spelling that gave its own keys would have left extra
    // rows beside these three.
    const std::vector<std::string> keys = IndexKeys(root / "replay-index.sqlite");
    EXPECT_EQ(keys, (std::vector<std::string>{folder + "/a.prd", folder + "/c.prd",
                                              folder + "/sub/b.prd"}));
    CSqliteDatabase database;
    ASSERT_EQ(database.Open((root / "replay-index.sqlite").string(), 0), 0);
    RecordFilter filter;
    filter.me = u"ME";
    filter.minGames = 1;
    // The parent of the replays folder was never scanned itself, so its counts have to come from
    // the rows stored under the folder below it.
    const std::u16string parent(root.u16string());
    RecordTable table;
    ASSERT_EQ(ComputeRecordTable(database, parent, true, filter, nullptr, table), 0);
    EXPECT_EQ(table.total.matches, 3);
    std::vector<OpponentMatch> matches;
    ASSERT_EQ(LoadOpponentMatches(database, parent, true, filter, nullptr, nullptr, matches), 0);
    EXPECT_EQ(matches.size(), 3u);
}

// Status 2 stands for a command line that is refused, status 3 for a run that fails.
TEST_F(RecordCommandTest, ExitStatusSaysWhatWentWrong) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--subfolders"}, 2, "option --me is missing"},
        {{"--me", "ME", "--from", "2015-1-1"},
         2,
         "--from needs a day of the calendar as YYYY-MM-DD"},
        {{"--me", "ME", "--from", "2016-01-01", "--to", "2015-01-01"}, 2, "is after --to"},
        {{"--me", "ME", "--format", "xml"}, 2, "--format"},
        {{"--me", "(ME"}, 3, "() の対応が怪しいです"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Record(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    std::ostringstream out;
    std::ostringstream err;
    // Here the message is part of the log, which goes to standard output in text format, so it is
    // sought in out and not in err as above.
    EXPECT_EQ(RunRecordCommand({(root / "missing").string(), "--me", "ME"}, out, err), 3);
    EXPECT_NE(out.str().find("が見つからないよー！"), std::string::npos) << out.str();
}

} // namespace
