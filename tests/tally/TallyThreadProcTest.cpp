/*
 * Runs whole tally jobs on temporary folders and checks what they leave behind: log text, sheet
 * bytes and messages. The fixture writes small replay files and fills a JobSnapshot; RunTally
 * starts the job, waits for its worker and returns the log text that this run added. The recording
 * pane keeps progress lines that later text replaces, and can raise the abort flag in the middle
 * of a run. Settings, log and output folder last for a whole test, so a later run in the same test
 * builds on the earlier ones.
 */
#include "tally/TallyThreadProc.h"

#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "jobs/CWorkData.h"
#include "platform/Utf8.h"
#include "support/CRecordingLogPane.h"
#include "support/CRecordingMessage.h"
#include "support/ReplayBytes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

const std::u16string kStart = u"∩（＞ヮ＜）q＜はじめるよー！";
// The elapsed time can be spelled out as 0 seconds because the job reads the fixture's fake clock,
// which no test moves on.
const std::u16string kFinish = u"∩（＞ヮ＜）q＜おわったよー！ （0秒）";
const std::u16string kAborted = u"∩（＞ヮ＜）q＜中止したよー！ （0秒）";
// The tail of the messages between the start and the finish line; those two lines go without it.
const std::u16string kFace = u" ＞∩（＞ヮ＜）q";

std::u16string U16(const std::string& text) {
    return Utf8ToUtf16(text);
}

// Puts CR LF between lines and none after the last. The first line is recognised by the text still
// being empty, so an empty line at the start would get no separator.
std::u16string Lines(std::initializer_list<std::u16string> lines) {
    std::u16string text;
    for (const std::u16string& line : lines) {
        text += text.empty() ? line : u"\r\n" + line;
    }
    return text;
}

// The date keeps the ReplayFacts default, 2015-01-02 03:04:05, until the caller changes it. Games
// are stored in one byte, so they must lie in 0 to 255.
ReplayFacts Match(const char* player1, int games1, const char* player2, int games2) {
    ReplayFacts facts;
    facts.player1Name = player1;
    facts.player1Games = static_cast<unsigned char>(games1);
    facts.player2Name = player2;
    facts.player2Games = static_cast<unsigned char>(games2);
    return facts;
}

// The sheet of an OLD match of 2015 (0-3 against C) and a NEW one of 2020 (3-0 against B),
// sorted and numbered.
std::u16string OldThenNewSheet(const std::u16string& oldPath, const std::u16string& newPath) {
    // The row numbers 1 and 2 are fixed in the formulas, so the text matches only when the older
    // match comes first. Paths are inserted as they are and must not hold a quote, which a real
    // sheet would double.
    return u"2015-01-02 03:04:05\tOLD\t0\t3\tC\t=IF(C1>D1,1,0)\t=IF(C1<D1,1,0)\t=HYPERLINK(\"" +
           oldPath + u"\",\"LINK\")\t" + oldPath +
           u"\r\n2020-01-02 03:04:05\tNEW\t3\t0\tB\t=IF(C2>D2,1,0)\t=IF(C2<D2,1,0)\t=HYPERLINK(\"" +
           newPath + u"\",\"LINK\")\t" + newPath +
           u"\r\n\t\t=SUM(C1:C2)\t=SUM(D1:D2)\t\t=SUM(F1:F2)\t=SUM(G1:G2)\r\n"
           u"\t\t=C3/(C3+D3)*100\t=D3/(C3+D3)*100\t\t=F3/(F3+G3)*100\t=G3/(F3+G3)*100\r\n";
}

class TallyThreadProcTest : public ::testing::Test {
protected:
    // The output folder is named but not created, so a test can tell from its existence whether a
    // run got as far as saving. With minGames at 1, a 0-0 match is skipped.
    TallyThreadProcTest() {
        replays = folder.Path() + "/replays";
        output = folder.Path() + "/out";
        std::filesystem::create_directories(replays);
        values.tallyFolder = U16(replays);
        values.tallyOutputFolder = U16(output);
        values.minGames = 1;
        job.clock = &clock;
    }

    // Folders in relative are created as needed. Using a name again overwrites the earlier replay.
    void AddReplay(const std::string& relative, const ReplayFacts& facts) {
        WriteBytes(folder.Make("replays/" + relative), MakeReplayBytes(facts));
    }

    // Runs one tally to its end and returns what it added to the log (without the empty line
    // that separates it from an earlier run).
    std::u16string RunTally() {
        // The pane keeps the text of earlier runs, so the length before the start marks where this
        // run's part begins.
        const size_t before = pane.GetAllText().size();
        EXPECT_EQ(StartJob(job, values, &pane, TallyJobWorkers(&messages)), 0);
        // The worker writes to the pane and clears busy, so both may be read only after this wait.
        job.workers.WaitForAll();
        EXPECT_EQ(job.busy.load(), 0);
        const std::u16string added = pane.GetAllText().substr(before);
        // The separator is two CR LF pairs, four units; the first run in a pane has none.
        return before == 0 ? added : added.substr(4);
    }

    // The default is the name a sheet gets when the test leaves tallyOutputName alone.
    std::u16string Sheet(const std::string& name = "Marel.csv") const {
        return U16(output + "/" + name);
    }

    std::string SheetBytes(const std::string& name = "Marel.csv") const {
        return ReadFileBytes(output + "/" + name);
    }

    // The replays of the top folder in the order the system lists them.
    std::vector<std::string> ListedNames() const {
        // directory_iterator promises no particular order, so a test whose rows follow the listing
        // has to look it up instead of assuming one.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(replays)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Declared first and so destroyed last: the files stay until job has waited for its worker.
    TempFolder folder;
    std::string replays;
    std::string output;
    JobSnapshot values;
    CFakeClock clock;
    CRecordingLogPane pane;
    CRecordingMessage messages;
    CWorkData job; // last: its end waits for the worker that uses the members above
};

TEST_F(TallyThreadProcTest, TwoReplaysGiveFourSheetLinesByteForByte) {
    AddReplay("a.prd", Match("ABC", 3, "XY", 1));
    ReplayFacts later = Match("SOLBA", 2, "VENTE", 3);
    // Read as 2016-12-31 23:59:58, a later date than the default in a.prd.
    const unsigned char date[6] = {16, 12, 31, 23, 59, 58};
    std::copy(date, date + 6, later.date);
    AddReplay("b.prd", later);

    EXPECT_EQ(RunTally(), Lines({kStart, u"2個の録画ファイルを発見したよー！" + kFace,
                                 Sheet() + u"を保存したよー！" + kFace, kFinish}));

    const std::u16string rowA = u"2015-01-02 03:04:05\tABC\t3\t1\tXY\t";
    const std::u16string rowB = u"2016-12-31 23:59:58\tSOLBA\t2\t3\tVENTE\t";
    std::u16string rows;
    // Without subfolders the rows follow the folder listing, not the dates, so the expected text
    // is built in listing order. The single digit is enough for up to nine rows.
    int k = 0;
    for (const std::string& name : ListedNames()) {
        const std::u16string n = std::u16string(1, static_cast<char16_t>(u'1' + k++));
        const std::u16string path = U16(replays + "/" + name);
        rows += (name == "a.prd" ? rowA : rowB) + u"=IF(C" + n + u">D" + n + u",1,0)\t=IF(C" + n +
                u"<D" + n + u",1,0)\t=HYPERLINK(\"" + path + u"\",\"LINK\")\t" + path + u"\r\n";
    }
    EXPECT_EQ(SheetBytes(),
              Utf16LeFile(rows + u"\t\t=SUM(C1:C2)\t=SUM(D1:D2)\t\t=SUM(F1:F2)\t=SUM(G1:G2)\r\n"
                                 u"\t\t=C3/(C3+D3)*100\t=D3/(C3+D3)*100\t\t=F3/(F3+G3)*100\t"
                                 u"=G3/(F3+G3)*100\r\n"));
}

TEST_F(TallyThreadProcTest, SortsRowsFromAllSubfoldersByDateAndNumbersThem) {
    values.includeSubfolders = 1;
    // The newer match lies in the top folder, which is searched first, so rows left in the order
    // found would put it above the older one.
    ReplayFacts newer = Match("NEW", 3, "B", 0);
    newer.date[0] = 20;
    AddReplay("z.prd", newer);
    AddReplay("sub/deeper/old.prd", Match("OLD", 0, "C", 3));

    RunTally();

    const std::u16string newPath = U16(replays + "/z.prd");
    const std::u16string oldPath = U16(replays + "/sub/deeper/old.prd");
    EXPECT_EQ(SheetBytes(), Utf16LeFile(OldThenNewSheet(oldPath, newPath)));
}

TEST_F(TallyThreadProcTest, AFolderNamedLikeTheRankMarkerKeepsItsPath) {
    values.includeSubfolders = 1;
    // The bytes e2 98 85 are ★ in UTF-8. Together with the slashes around it, the folder name
    // spells the rank marker inside the path, so numbering the row must change the formulas and
    // leave both copies of the path alone.
    AddReplay("*\xe2\x98\x85*/r.prd", Match("ABC", 3, "XY", 1));

    RunTally();

    const std::u16string path = U16(replays + "/*★*/r.prd");
    const std::u16string expected =
        u"2015-01-02 03:04:05\tABC\t3\t1\tXY\t=IF(C1>D1,1,0)\t=IF(C1<D1,1,0)\t=HYPERLINK(\"" +
        path + u"\",\"LINK\")\t" + path +
        u"\r\n\t\t=SUM(C1:C1)\t=SUM(D1:D1)\t\t=SUM(F1:F1)\t=SUM(G1:G1)\r\n"
        u"\t\t=C2/(C2+D2)*100\t=D2/(C2+D2)*100\t\t=F2/(F2+G2)*100\t=G2/(F2+G2)*100\r\n";
    EXPECT_EQ(SheetBytes(), Utf16LeFile(expected));
}

// Replays copied from another system: a folder named in Shift-JIS and a file named in Latin-1.
// Both are read and tallied; the sheet shows each byte that is not UTF-8 as U+FFFD.
TEST_F(TallyThreadProcTest, NamesThatAreNotUtf8AreTalliedAndShownWithReplacements) {
    values.includeSubfolders = 1;
    ReplayFacts newer = Match("NEW", 3, "B", 0);
    newer.date[0] = 20;
    AddReplay("\x83\x8a\x83\x76\x83\x8c\x83\x43/new.prd", newer);
    AddReplay("caf\xe9.prd", Match("OLD", 0, "C", 3));

    EXPECT_EQ(RunTally(), Lines({kStart, u"2個の録画ファイルを発見したよー！" + kFace,
                                 Sheet() + u"を保存したよー！" + kFace, kFinish}));

    // The bytes 0x76 and 0x43 are the letters v and C in ASCII and survive; the other six bytes of
    // the folder name turn into one U+FFFD each, as does the 0xE9 of the file name.
    const std::u16string oldPath = U16(replays) + u"/caf\uFFFD.prd";
    const std::u16string newPath =
        U16(replays) + u"/\uFFFD\uFFFD\uFFFDv\uFFFD\uFFFD\uFFFDC/new.prd";
    EXPECT_EQ(SheetBytes(), Utf16LeFile(OldThenNewSheet(oldPath, newPath)));
}

TEST_F(TallyThreadProcTest, AMissingFolderEndsTheRun) {
    values.tallyFolder = U16(folder.Path() + "/nowhere");
    EXPECT_EQ(RunTally(),
              Lines({kStart, values.tallyFolder + u"が見つからないよー！" + kFace, kFinish}));
}

TEST_F(TallyThreadProcTest, FindsOnlyNamesEndingInLowerCasePrd) {
    AddReplay("X.PRD", Match("A", 3, "B", 0));
    AddReplay("X.prd.bak", Match("A", 3, "B", 0));
    AddReplay("sub/X.prd", Match("A", 3, "B", 0)); // subfolders are not searched
    EXPECT_EQ(RunTally(),
              Lines({kStart, values.tallyFolder + u"の中に録画ファイルが見つからないよー！" + kFace,
                     kFinish}));
}

TEST_F(TallyThreadProcTest, CountsShortMatchesAndSaysWhenNothingIsLeft) {
    // The totals are 4, 0 and 5 games, all below the minimum of 6, so no row remains and no save
    // line appears.
    AddReplay("a.prd", Match("A", 3, "B", 1));
    AddReplay("b.prd", Match("A", 0, "B", 0));
    AddReplay("c.prd", Match("A", 3, "B", 2));
    values.minGames = 6;
    EXPECT_EQ(RunTally(),
              Lines({kStart, u"3個の録画ファイルを発見したよー！" + kFace,
                     u"3個の録画ファイルを本数不足でスルーしたよー！" + kFace,
                     u"条件に合う録画ファイルが見つからなかったよー！" + kFace, kFinish}));
}

TEST_F(TallyThreadProcTest, MinimumGamesCountsTheGamesOfBothSides) {
    struct Case {
        int minGames, games1, games2;
        bool accepted;
    };
    // 3+2 just reaches 5 while 3+1 falls short; 0-0 fails even a minimum of 1, and a single game
    // by either side is enough for it. Each pass overwrites a.prd, so one replay is found every
    // time.
    const Case cases[] = {{5, 3, 2, true}, {5, 3, 1, false}, {1, 0, 0, false}, {1, 0, 1, true}};
    for (const Case& c : cases) {
        AddReplay("a.prd", Match("A", c.games1, "B", c.games2));
        values.minGames = c.minGames;
        const std::u16string log = RunTally();
        EXPECT_EQ(log.find(u"1個の録画ファイルを本数不足でスルーしたよー！") ==
                      std::u16string::npos,
                  c.accepted)
            << c.minGames << " " << c.games1 << "-" << c.games2;
    }
}

TEST_F(TallyThreadProcTest, EachFilterCountsWhatItSkips) {
    values.upperFilterEnabled = 1;
    values.upperFilterField = 0;
    values.upperPattern = u"SOLBA|VENTE";
    values.lowerFilterEnabled = 1;
    values.lowerFilterField = 1;
    values.lowerPattern = u"XY";
    // a.prd passes both filters and c.prd fails just the lower one. Crediting b.prd to the lower
    // filter would make its count 2 and leave the upper line out.
    AddReplay("a.prd", Match("SOLBA", 3, "XY", 0));
    AddReplay("b.prd", Match("ABC", 3, "ZZ", 0)); // skipped by both: counted once, above
    AddReplay("c.prd", Match("VENTE", 3, "ZZ", 0));
    EXPECT_EQ(RunTally(),
              Lines({kStart, u"3個の録画ファイルを発見したよー！" + kFace,
                     u"1個の録画ファイルをプレイヤー条件（上）でスルーしたよー！" + kFace,
                     u"1個の録画ファイルをプレイヤー条件（下）でスルーしたよー！" + kFace,
                     Sheet() + u"を保存したよー！" + kFace, kFinish}));
}

TEST_F(TallyThreadProcTest, ABadPatternStopsAtTheFirstReplayTheOtherFilterLetsThrough) {
    values.includeSubfolders = 1; // the top folder's replay comes first
    values.upperFilterEnabled = 1;
    // The group is never closed, so this is not a valid expression.
    values.upperPattern = u"(AB";
    values.lowerFilterEnabled = 1;
    values.lowerPattern = u"A";
    AddReplay("first.prd", Match("B", 3, "X", 0)); // skipped by the lower filter
    AddReplay("sub/second.prd", Match("A", 3, "X", 0));
    AddReplay("sub/more/third.prd", Match("A", 3, "X", 0));

    // first.prd does not end the run, as the lower filter rejects it anyway; second.prd passes
    // that filter, so the run stops there. The log then has neither a skip count for first.prd nor
    // a save line.
    EXPECT_EQ(RunTally(),
              Lines({kStart, u"3個の録画ファイルを発見したよー！" + kFace,
                     u"正規表現の書き方が当ツールと合わなかったみたいかなー！" + kFace, kFinish}));
    // ASSERT rather than EXPECT, because the next line indexes the second message.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1], u"正規表現の処理に失敗しました\r\n(AB\r\n() の対応が怪しいです");
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(TallyThreadProcTest, UnreadableReplaysAreListedAfterTheSaveMessage) {
    values.includeSubfolders = 1; // the top folder's replay comes first
    AddReplay("good.prd", Match("A", 3, "B", 0));
    ReplayFacts badDate = Match("A", 3, "B", 0);
    // Index 2 is the day. The head is complete, so the replay is reported for its date and not as
    // unreadable.
    badDate.date[2] = 100;
    AddReplay("bad.prd", badDate);
    // Two bytes are far short of the 112-byte head. Being in a subfolder, this file is found after
    // bad.prd, which fixes the order of the two lines below.
    WriteBytes(folder.Make("replays/sub/short.prd"), {'S', 'P'});
    EXPECT_EQ(
        RunTally(),
        Lines({kStart, u"3個の録画ファイルを発見したよー！" + kFace,
               Sheet() + u"を保存したよー！" + kFace,
               U16(replays + "/bad.prd") + u"は対戦日時が不正だよー！" + kFace,
               U16(replays + "/sub/short.prd") + u"は読み込めなかったよー！" + kFace, kFinish}));
}

TEST_F(TallyThreadProcTest, AFailedSaveReplacesTheListOfUnreadableReplays) {
    AddReplay("good.prd", Match("A", 3, "B", 0));
    WriteBytes(folder.Make("replays/bad.prd"), {'S'}); // unreadable
    WriteBytes(output, {'x'});                         // a file where the output folder should be
    // bad.prd still counts among the two replays found, but the failed save leaves no line about
    // it.
    EXPECT_EQ(RunTally(),
              Lines({kStart, u"2個の録画ファイルを発見したよー！" + kFace,
                     values.tallyOutputFolder + u"の作成に失敗したよー！" + kFace, kFinish}));
}

TEST_F(TallyThreadProcTest, ShowsProgressFromTheEleventhReplay) {
    struct Case {
        int files;
        std::vector<std::u16string> progress;
    };
    // Ten replays show nothing. With more, a line appears at the tenth and then at every fifth,
    // and the two faces take turns: 10, 15 and 20 for 21 replays.
    const Case cases[] = {
        {10, {}},
        {11, {u"（≧ヮ≦）がんばってるよー！：10/11"}},
        {21,
         {u"（≧ヮ≦）がんばってるよー！：10/21", u"（＞ヮ＜）がんばってるよー！：15/21",
          u"（≧ヮ≦）がんばってるよー！：20/21"}},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the replays of the previous case out of the count. It
        // outlives the run because RunTally waits for the worker.
        TempFolder other;
        values.tallyFolder = U16(other.Path());
        for (int i = 0; i < c.files; ++i) {
            WriteBytes(other.Make(std::to_string(i) + ".prd"), MakeReplayBytes(ReplayFacts{}));
        }
        // The pane's record spans runs, so lines from the previous case have to go first.
        pane.written.clear();
        RunTally();
        std::vector<std::u16string> progress;
        for (const std::u16string& line : pane.written) {
            if (line.find(u"がんばってるよー！：") != std::u16string::npos) {
                progress.push_back(line);
            }
        }
        EXPECT_EQ(progress, c.progress) << c.files << " files";
    }
}

TEST_F(TallyThreadProcTest, TheFoundAndSavedLinesReplaceTheProgressLines) {
    // With 45 files both the search and the tally loop get to report 40. The final log must show
    // neither line, so they are looked up in the pane's record instead.
    for (int i = 0; i < 45; ++i) {
        AddReplay(std::to_string(i) + ".prd", Match("A", 1, "B", 0));
    }
    EXPECT_EQ(RunTally(), Lines({kStart, u"45個の録画ファイルを発見したよー！" + kFace,
                                 Sheet() + u"を保存したよー！" + kFace, kFinish}));
    const auto wrote = [this](const std::u16string& line) {
        return std::find(pane.written.begin(), pane.written.end(), line) != pane.written.end();
    };
    EXPECT_TRUE(wrote(u"ファイルの検索中：40"));
    EXPECT_TRUE(wrote(u"（≧ヮ≦）がんばってるよー！：40/45"));
}

TEST_F(TallyThreadProcTest, TheSkipSummaryReplacesTheLastProgressLine) {
    for (int i = 0; i < 21; ++i) {
        // One 0-0 match among 21 gives a skip count of 1, and 21 replays are enough for progress
        // lines that the summary has to replace.
        AddReplay(std::to_string(i) + ".prd", Match("A", i == 3 ? 0 : 1, "B", 0));
    }
    EXPECT_EQ(RunTally(), Lines({kStart, u"21個の録画ファイルを発見したよー！" + kFace,
                                 u"1個の録画ファイルを本数不足でスルーしたよー！" + kFace,
                                 Sheet() + u"を保存したよー！" + kFace, kFinish}));
}

TEST_F(TallyThreadProcTest, AbortingStopsTheSearchOrTheLoopWithoutASheet) {
    struct Case {
        const char16_t* trigger;
        int files;
    };
    // The first trigger appears while files are still being searched, the second in the tally
    // loop; 21 files are too few for the search to report 40.
    const Case cases[] = {{u"ファイルの検索中：40", 45}, {u"がんばってるよー！：10/", 21}};
    for (const Case& c : cases) {
        TempFolder other;
        values.tallyFolder = U16(other.Path());
        for (int i = 0; i < c.files; ++i) {
            WriteBytes(other.Make(std::to_string(i) + ".prd"), MakeReplayBytes(ReplayFacts{}));
        }
        pane.abortTrigger = c.trigger;
        // The pane raises the flag while the triggering text is being written, so the abort comes
        // at a known point and does not depend on timing.
        pane.abortFlag = &job.abortRequested;
        const std::u16string log = RunTally();
        EXPECT_EQ(log.substr(log.size() - kAborted.size()), kAborted);
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

TEST_F(TallyThreadProcTest, NamesTheSheetSafelyAndNumbersItUnlessOverwriting) {
    AddReplay("a.prd", Match("A", 3, "B", 0));
    // The slash at the end must not be doubled in the logged path, which Sheet builds with a
    // single one.
    values.tallyOutputFolder = U16(output + "/");
    values.tallyOutputName = u"a:b";
    struct Run {
        int overwrite;
        const char* saved;
    };
    // The order matters, since the runs share one output folder: the first takes the plain name,
    // the next two find it taken and get (1) and (2), and the last reuses the plain name. The
    // colon of a:b is saved as its full-width form.
    const Run runs[] = {{0, "a：b.csv"}, {0, "a：b(1).csv"}, {0, "a：b(2).csv"}, {1, "a：b.csv"}};
    for (const Run& run : runs) {
        values.overwrite = run.overwrite;
        EXPECT_EQ(RunTally(), Lines({kStart, u"1個の録画ファイルを発見したよー！" + kFace,
                                     Sheet(run.saved) + u"を保存したよー！" + kFace, kFinish}));
        EXPECT_FALSE(SheetBytes(run.saved).empty());
    }
}

TEST_F(TallyThreadProcTest, SavesBesideTheReplaysWhenAsked) {
    AddReplay("a.prd", Match("A", 3, "B", 0));
    // This setting wins over tallyOutputFolder, which is still filled in but does not get created.
    values.outputBesideReplays = 1;
    RunTally();
    EXPECT_FALSE(ReadFileBytes(replays + "/Marel.csv").empty());
    EXPECT_FALSE(std::filesystem::exists(output));
}

} // namespace
