#include "cli/TallyCommand.h"

#include "common/ChildProcess.h"
#include "common/NativePath.h"
#include "common/OpenFaultScope.h"
#include "common/TempFolderBase.h"
#include "support/CommandRun.h"
#include "support/ReplayFixture.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

CommandRun Tally(const std::vector<std::string>& args) {
    return RunCommand(RunTallyCommand, args);
}

// The output with the elapsed time of the finish line left out: it comes from the real clock.
std::string WithoutElapsedTime(const std::string& out) {
    // The last " （" opens the elapsed time. Cutting there also drops the line break that ends the
    // output, so one is added back.
    const size_t open = out.rfind(" （");
    return open == std::string::npos ? out : out.substr(0, open) + "\n";
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// ASCII text as UTF-16LE with the byte-order mark.
std::string Utf16Le(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        // The second byte is zero because an ASCII character fits in the low byte of its unit.
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

class TallyCommandTest : public ::testing::Test {
protected:
    TallyCommandTest() {
        root = NativePath(MakeUniqueTempFolder());
        WriteReplay(root / "replays/b.prd", 16, 1, 3, "SOLBA", "=1+1");
        WriteReplay(root / "replays/sub/a.prd", 15, 3, 2, "VENTE", "XY");
        WriteReplay(root / "replays/sub/short.prd", 17, 1, 0, "A", "B");
    }
    ~TallyCommandTest() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(TallyCommandTest, TalliesATreeIntoTheSheetAndNumbersASecondOne) {
    const fs::path saved = fs::current_path();
    fs::current_path(root); // the folder and the default output folder are relative to it
    // Both runs resolve their relative names against the folder set above, so they have to end
    // before it is put back.
    CommandRun first = Tally({"replays", "--subfolders", "--name", "week", "--min-games", "2"});
    CommandRun second = Tally({"replays", "--subfolders", "--name", "week", "--min-games", "2"});
    fs::current_path(saved);

    const std::string base = root.string();
    EXPECT_EQ(first.status, 0) << first.err;
    // short.prd has 1 + 0 games, fewer than the minimum of 2, so it is found but skipped; the
    // other two reach the sheet.
    EXPECT_EQ(WithoutElapsedTime(first.out),
              "∩（＞ヮ＜）q＜はじめるよー！\n"
              "3個の録画ファイルを発見したよー！ ＞∩（＞ヮ＜）q\n"
              "1個の録画ファイルを本数不足でスルーしたよー！ ＞∩（＞ヮ＜）q\n" +
                  base + "/week.csv" +
                  "を保存したよー！ ＞∩（＞ヮ＜）q\n"
                  "∩（＞ヮ＜）q＜おわったよー！\n");
    const std::string a = base + "/replays/sub/a.prd";
    const std::string b = base + "/replays/b.prd";
    // The 2015 row comes before the 2016 one. The name =1+1 gets an apostrophe in front, so its
    // cell no longer begins with an equals sign. Row 3 adds up the two rows, and row 4 turns those
    // sums into percentages.
    EXPECT_EQ(
        ReadBytes(root / "week.csv"),
        Utf16Le("2015-01-02 03:04:05\tVENTE\t3\t2\tXY\t=IF(C1>D1,1,0)\t=IF(C1<D1,1,0)\t"
                "=HYPERLINK(\"" +
                a + "\",\"LINK\")\t" + a +
                "\r\n"
                "2016-01-02 03:04:05\tSOLBA\t1\t3\t'=1+1\t=IF(C2>D2,1,0)\t=IF(C2<D2,1,0)\t"
                "=HYPERLINK(\"" +
                b + "\",\"LINK\")\t" + b +
                "\r\n"
                "\t\t=SUM(C1:C2)\t=SUM(D1:D2)\t\t=SUM(F1:F2)\t=SUM(G1:G2)\r\n"
                "\t\t=C3/(C3+D3)*100\t=D3/(C3+D3)*100\t\t=F3/(F3+G3)*100\t=G3/(F3+G3)*100\r\n"));

    EXPECT_EQ(second.status, 0);
    EXPECT_NE(second.out.find(base + "/week(1).csvを保存したよー！"), std::string::npos)
        << second.out;
    // The formulas and links do not depend on the sheet's own name, so both sheets must be equal
    // byte for byte.
    EXPECT_EQ(ReadBytes(root / "week(1).csv"), ReadBytes(root / "week.csv"));
}

TEST_F(TallyCommandTest, ABadPatternIsShownOnTheErrorStreamAndFails) {
    CommandRun run = Tally(
        {(root / "replays").string(), "--beside", "--min-games", "1", "--upper", "either:(AB"});
    // A pattern that cannot be used ends with 3, unlike a malformed command line, which ends with
    // 2.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "正規表現の処理に失敗しました\n(AB\n() の対応が怪しいです\n"
                       "正規表現の書き方が当ツールと合わなかったみたいかなー！ ＞∩（＞ヮ＜）q\n");
    EXPECT_NE(run.out.find("正規表現の書き方が当ツールと合わなかったみたいかなー！"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(root / "replays/Marel.csv"));
}

TEST_F(TallyCommandTest, FiltersAndMinimumGamesComeFromTheOptions) {
    // All three files have enough games. The upper filter drops short.prd (A), the lower one b.prd
    // (=1+1), and a.prd passes both. short.prd would fail the lower filter too but is counted
    // once, under the upper.
    CommandRun run = Tally({(root / "replays").string(), "--subfolders", "--beside", "--min-games",
                            "1", "--upper", "1p:SOLBA|VENTE", "--lower", "2p:XY"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("1個の録画ファイルをプレイヤー条件（上）でスルーしたよー！"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("1個の録画ファイルをプレイヤー条件（下）でスルーしたよー！"),
              std::string::npos);
    const std::string sheet = ReadBytes(root / "replays/Marel.csv");
    // The byte-order mark stands only at the start of the file, so it is cut off the text searched
    // for.
    EXPECT_NE(sheet.find(Utf16Le("VENTE").substr(2)), std::string::npos);
    EXPECT_EQ(sheet.find(Utf16Le("SOLBA").substr(2)), std::string::npos);
}

// A sheet without a subfolder's replays would pass for the whole tree: a folder that cannot be
// opened ends the tally with status 3 and its name, and no sheet is saved.
TEST_F(TallyCommandTest, AFolderThatCannotBeOpenedFailsTheTallyAndSavesNoSheet) {
    for (const int error : {EMFILE, EACCES, EIO}) {
        const OpenFaultScope fault(FailOpensEndingWith(OpenedKind::Folder, "replays/sub/", error));
        const CommandRun run = Tally({(root / "replays").string(), "--subfolders", "--beside",
                                      "--min-games", "1", "--format", "json"});
        EXPECT_EQ(run.status, 3) << error;
        const std::string message =
            PathBytes(root / "replays/sub") + "の中が読めなかったよー！ ＞∩（＞ヮ＜）q";
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["failures"], nlohmann::json::array({message}));
        EXPECT_FALSE(fs::exists(root / "replays/Marel.csv"));
    }
}

// The read-ahead that the tally shares with the record keeps within a low open-file limit: the
// sheet holds every replay, byte for byte as without the limit.
TEST_F(TallyCommandTest, ALowOpenFileLimitGivesTheSameSheet) {
    for (int i = 0; i < 120; ++i) {
        WriteReplay(root / ("many/" + std::to_string(i) + ".prd"), 10 + i % 9, 3, i % 3, "ME",
                    "R" + std::to_string(i % 7));
    }
    const auto tallyInto = [this](const std::string& output) {
        return Tally({(root / "many").string(), "--output-folder", (root / output).string(),
                      "--min-games", "1"});
    };
    fs::create_directories(root / "usual");
    fs::create_directories(root / "limited");
    ASSERT_EQ(tallyInto("usual").status, 0);
    const ChildOutput limited = RunInChild(LimitOpenFiles(12), [&] {
        const CommandRun run = tallyInto("limited");
        return ChildOutput{run.status, run.out, run.err};
    });
    EXPECT_EQ(limited.status, 0) << limited.out;
    EXPECT_EQ(limited.out.find("が開けなかったよー！"), std::string::npos) << limited.out;
    EXPECT_EQ(ReadBytes(root / "limited/Marel.csv"), ReadBytes(root / "usual/Marel.csv"));
}

TEST_F(TallyCommandTest, BadCommandLinesNameTheProblemAndEndWithStatusTwo) {
    const std::string folder = (root / "replays").string();
    const struct {
        std::vector<std::string> args;
        const char* named;
    } kCases[] = {
        {{}, "folder"},
        {{folder, "other"}, "other"},
        {{folder, "--bogus"}, "--bogus"},
        {{folder, "--upper", "3p:A"}, "--upper"},
        {{folder, "--lower", "1p"}, "--lower"},
        {{folder, "--beside", "--output-folder", "x"}, "--output-folder"},
        {{folder, "--min-games", "many"}, "--min-games"},
    };
    for (const auto& c : kCases) {
        CommandRun run = Tally(c.args);
        EXPECT_EQ(run.status, 2) << c.named;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: quorvane-cli tally"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
