/*
 * Runs FindFiles on real folder trees built in a temporary program folder and checks the collected
 * list, the return code and the progress text. The codes expected are 0 when something was found,
 * -1 when nothing was, -2 after an abort and -3 for an unreadable folder the caller asked to hear
 * about. The fixture holds one list for each test, which tests with several searches empty where
 * earlier results would blur the count. ShowSearchProgress is also tested directly, with a pane
 * but no search.
 */
#include "foundation/FindFiles.h"

#include "common/OpenFaultScope.h"
#include "common/ProgramFolder.h"
#include "foundation/CCharArrayW.h"
#include "foundation/CMemoryLogPane.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

class FindFilesTest : public ProgramFolderTest {
protected:
    void MakeFolder(const std::string& relative) {
        std::filesystem::create_directories(PathOf(relative));
    }
    void MakeFiles(const std::string& folder, int count) {
        for (int i = 0; i < count; ++i) {
            WriteBytes(folder + "/f" + std::to_string(i) + ".prd", "");
        }
    }
    // Passes no abort flag, pane or lock, and does not ask for unreadable folders to be named, so
    // those count as empty here.
    int Search(const std::string& folder, int recursive, SearchCollect collect,
               const char16_t* suffix = nullptr, int maxDepth = 0) {
        return FindFiles(list, Path16(folder).c_str(), u"*", recursive, collect, nullptr, nullptr,
                         nullptr, suffix, 0, maxDepth, nullptr);
    }
    std::vector<std::u16string> Items() const {
        std::vector<std::u16string> items;
        for (int i = 0; i < list.GetCount(); ++i) {
            items.emplace_back(list.GetAt(i));
        }
        return items;
    }

    CCharArrayW list;
};

// A pane that sets the abort flag as soon as the search writes its first progress line.
class AbortingPane : public CMemoryLogPane {
public:
    explicit AbortingPane(std::atomic<int>& flag) : abort(flag) {}

protected:
    void OnTextChanged(const std::u16string&) override { abort = 1; }

private:
    // Held by reference, so the flag must outlive the pane; the test declares the flag first.
    std::atomic<int>& abort;
};

} // namespace

TEST_F(FindFilesTest, SuffixIsMatchedExactlyIncludingCase) {
    MakeFolder("r");
    for (const char* name : {"r/a.prd", "r/b.PRD", "r/c.txt", "r/d.prd.bak"}) {
        WriteBytes(name, "");
    }
    // Only a.prd ends in exactly .prd: the capitals rule out b.PRD, and the text after .prd rules
    // out d.prd.bak.
    EXPECT_EQ(Search("r", 0, SearchCollect::FileNames, u".prd"), 0);
    EXPECT_EQ(Items(), std::vector<std::u16string>{u"a.prd"});
}

TEST_F(FindFilesTest, AFoldersOwnFilesComeBeforeItsSubfolders) {
    MakeFolder("r/a");
    WriteBytes("r/a/y.prd", "");
    WriteBytes("r/x.prd", "");
    // Plain name order would put r/a/y.prd before r/x.prd, so the expected list shows that files
    // come first whatever the names.
    EXPECT_EQ(Search("r", 1, SearchCollect::FilePaths, u".prd"), 0);
    EXPECT_EQ(Items(), (std::vector<std::u16string>{Path16("r/x.prd"), Path16("r/a/y.prd")}));
}

TEST_F(FindFilesTest, FolderCollectionsListSubfoldersWithoutSuffix) {
    MakeFolder("r/sub.dir/deeper");
    WriteBytes("r/file.prd", "");
    // Neither the trailing "/" on the searched path nor the suffix matters here: sub.dir is listed
    // though it does not end in .prd, and file.prd is left out though it does.
    EXPECT_EQ(Search("r/", 0, SearchCollect::FolderNames, u".prd"), 0);
    EXPECT_EQ(Items(), std::vector<std::u16string>{u"sub.dir"});
    list.RemoveAll();
    EXPECT_EQ(Search("r", 1, SearchCollect::FolderPaths), 0);
    EXPECT_EQ(Items(),
              (std::vector<std::u16string>{Path16("r/sub.dir"), Path16("r/sub.dir/deeper")}));
}

TEST_F(FindFilesTest, MaximumDepthLimitsTheDescent) {
    MakeFolder("r/s/t");
    WriteBytes("r/s/t/deep.prd", "");
    WriteBytes("r/top.prd", "");
    struct Case {
        int maxDepth;
        int expectedCount;
    };
    // Depth 1 is the searched folder itself. Limits 1 and 2 reach r and r/s and find only top.prd,
    // limit 3 also reaches deep.prd in r/s/t, and 0 means no limit.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{0, 2}}) {
        list.RemoveAll();
        EXPECT_EQ(Search("r", 1, SearchCollect::FileNames, nullptr, c.maxDepth), 0);
        EXPECT_EQ(list.GetCount(), c.expectedCount) << "maximum depth " << c.maxDepth;
    }
    // With 2 also given just before the maximum, top.prd at depth 1 is left out, and r/s at depth
    // 2 holds no file of its own, so nothing is found.
    EXPECT_EQ(FindFiles(list, Path16("r").c_str(), u"*", 1, SearchCollect::FileNames, nullptr,
                        nullptr, nullptr, nullptr, 2, 2, nullptr),
              -1);
}

TEST_F(FindFilesTest, NothingFoundOrNoFolderGivesMinusOne) {
    // Three ways to find nothing: a tree with folders but no files, a name that does not exist,
    // and a path that is a file.
    MakeFolder("empty/sub");
    EXPECT_EQ(Search("empty", 1, SearchCollect::FilePaths), -1);
    EXPECT_EQ(Search("missing", 1, SearchCollect::FilePaths), -1);
    WriteBytes("plain", "x");
    EXPECT_EQ(Search("plain", 1, SearchCollect::FilePaths), -1);
    EXPECT_EQ(list.GetCount(), 0);
}

// A folder that cannot be opened counts as empty, unless the caller asks to be told: then the
// search stops there with -3 and names the folder, whether it is the top one or one inside.
TEST_F(FindFilesTest, AFolderThatCannotBeOpenedIsNamedWhenAsked) {
    MakeFolder("r/a/deep");
    MakeFolder("r/b");
    WriteBytes("r/top.prd", "");
    WriteBytes("r/a/deep/in.prd", "");
    WriteBytes("r/b/in.prd", "");
    for (const char* folder : {"r", "r/a/deep", "r/b"}) {
        for (const int error : {EMFILE, EACCES, EIO}) {
            SCOPED_TRACE(std::string(folder) + " " + std::to_string(error));
            // The trailing "/" ties the rule to one folder: "r/" matches the path of the top
            // folder but not r/a/ or r/b/. Each scope ends with its pass, before the next one sets
            // a rule.
            const OpenFaultScope fault(
                FailOpensEndingWith(OpenedKind::Folder, std::string(folder) + "/", error));
            list.RemoveAll();
            std::u16string unreadable;
            EXPECT_EQ(FindFiles(list, Path16("r").c_str(), u"*", 1, SearchCollect::FilePaths,
                                nullptr, nullptr, nullptr, u".prd", 0, 0, nullptr, &unreadable),
                      -3);
            EXPECT_EQ(unreadable, Path16(folder));
            list.RemoveAll();
            // When not asked to report, the search skips the folder. Losing r leaves nothing,
            // hence -1; losing r/a/deep or r/b leaves two of the three files, hence 0.
            EXPECT_EQ(Search("r", 1, SearchCollect::FilePaths, u".prd"),
                      std::string(folder) == "r" ? -1 : 0);
            EXPECT_EQ(list.GetCount(), std::string(folder) == "r" ? 0 : 2);
        }
    }
    // ENOENT is not reported even when asked: only r/b/in.prd is lost and two files remain. The
    // loop's scopes have ended by now, so none of their destructors can clear this rule.
    const OpenFaultScope gone(FailOpensEndingWith(OpenedKind::Folder, "r/b/", ENOENT));
    list.RemoveAll();
    std::u16string unreadable;
    EXPECT_EQ(FindFiles(list, Path16("r").c_str(), u"*", 1, SearchCollect::FilePaths, nullptr,
                        nullptr, nullptr, u".prd", 0, 0, nullptr, &unreadable),
              0)
        << "a folder gone since its parent was read holds nothing";
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(FindFilesTest, LinksToFoldersAreNotFollowedAndLinksToFilesAreFiles) {
    MakeFolder("r/sub");
    WriteBytes("r/sub/in.prd", "");
    WriteBytes("target.prd", "");
    // This link points back to an ancestor, so following it would lead round in a circle and list
    // files again under longer paths.
    std::filesystem::create_directory_symlink(PathOf("r"), PathOf("r/sub/loop"));
    std::filesystem::create_symlink(PathOf("target.prd"), PathOf("r/link.prd"));
    EXPECT_EQ(Search("r", 1, SearchCollect::FilePaths, u".prd"), 0);
    EXPECT_EQ(Items(), (std::vector<std::u16string>{Path16("r/link.prd"), Path16("r/sub/in.prd")}));
}

TEST_F(FindFilesTest, OnlyTheValueOneAborts) {
    MakeFolder("r");
    MakeFiles("r", 3);
    // 2 is nonzero but not 1, so the search runs to its end and collects all three files.
    std::atomic<int> abort{2};
    EXPECT_EQ(FindFiles(list, Path16("r").c_str(), u"*", 0, SearchCollect::FileNames, &abort,
                        nullptr, nullptr, nullptr, 0, 0, nullptr),
              0);
    EXPECT_EQ(list.GetCount(), 3);
    abort = 1;
    EXPECT_EQ(FindFiles(list, Path16("r").c_str(), u"*", 0, SearchCollect::FileNames, &abort,
                        nullptr, nullptr, nullptr, 0, 0, nullptr),
              -2);
    // The list was not emptied, so these are the first search's three items: the aborted one added
    // nothing.
    EXPECT_EQ(list.GetCount(), 3);
}

TEST_F(FindFilesTest, AnAbortInASubfolderKeepsWhatWasFound) {
    MakeFolder("r/sub");
    // There are 50 files in all. Progress is first written at 40, after the 5 in r and 35 of those
    // in r/sub, so the abort falls inside the subfolder and the list ends with at least 40 but
    // fewer than 50 names.
    MakeFiles("r", 5);
    MakeFiles("r/sub", 45);
    std::atomic<int> abort{0};
    AbortingPane pane(abort);
    std::mutex lock;
    EXPECT_EQ(FindFiles(list, Path16("r").c_str(), u"*", 1, SearchCollect::FileNames, &abort, &pane,
                        &lock, nullptr, 0, 0, nullptr),
              -2);
    EXPECT_GE(list.GetCount(), 40);
    EXPECT_LT(list.GetCount(), 50);
}

TEST_F(FindFilesTest, ProgressLineStartsOnceAndIsThenReplaced) {
    MakeFolder("r");
    // With 55 files, lines are due at 40 and 50. The second replaces the first and nothing is
    // written for the last five, so the pane ends on 50.
    MakeFiles("r", 55);
    std::atomic<int> abort{0};
    CMemoryLogPane pane;
    pane.ReplaceSelection(u"before");
    int firstFlag = 0;
    EXPECT_EQ(FindFiles(list, Path16("r").c_str(), u"*", 0, SearchCollect::FileNames, &abort, &pane,
                        nullptr, nullptr, 0, 0, &firstFlag),
              0);
    EXPECT_EQ(pane.GetAllText(), u"before\r\nファイルの検索中：50");
    EXPECT_EQ(firstFlag, 1);
}

TEST(SearchProgress, WritesFromFortyInStepsOfTen) {
    CMemoryLogPane pane;
    pane.ReplaceSelection(u"log");
    int firstFlag = 0;
    struct Step {
        int count;
        const char16_t* expected;
    };
    // The steps share one pane and one flag, so their order matters: 40 starts a new line and sets
    // the flag, 45 changes nothing, and 50 and 1230 replace that line.
    const Step steps[] = {
        {39, u"log"},
        {40, u"log\r\nファイルの検索中：40"},
        {45, u"log\r\nファイルの検索中：40"},
        {50, u"log\r\nファイルの検索中：50"},
        {1230, u"log\r\nファイルの検索中：1230"},
    };
    for (const Step& step : steps) {
        ShowSearchProgress(step.count, &pane, nullptr, &firstFlag);
        EXPECT_EQ(pane.GetAllText(), step.expected) << step.count;
    }
}

TEST(SearchProgress, WithoutAFirstLineFlagTheLastLineIsReplaced) {
    CMemoryLogPane pane;
    pane.ReplaceSelection(u"a\r\nb");
    // With no flag to tell whether a progress line has been started, the last line, b, is
    // overwritten instead of a new one being added.
    ShowSearchProgress(60, &pane, nullptr, nullptr);
    EXPECT_EQ(pane.GetAllText(), u"a\r\nファイルの検索中：60");
    // A null pane must be accepted; returning normally is all that is checked.
    ShowSearchProgress(60, nullptr, nullptr, nullptr);
}
