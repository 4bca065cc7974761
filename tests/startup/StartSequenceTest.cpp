// The start decision over every command-line case: what is listed, looked up, handed over and
// stored, and whether the window opens. The running copy is a stand-in; the reservation file and
// the listing are written for real into a temporary program folder.
#include "startup/StartSequence.h"

#include "common/FileBytes.h"
#include "common/ProgramFolder.h"
#include "foundation/CCharW.h"
#include "startup/FolderListing.h"
#include "startup/ReservationFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The bytes of a UTF-16LE file with its byte-order mark.
std::string FileBytes(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        // Low byte first, as the mark FF FE announces: U+3042 is written as 42 30.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// What one run did. Lookups count whether or not a copy runs, while handedTo grows only when one
// does.
struct Observed {
    StartOutcome outcome = StartOutcome::ShowWindow;
    int lookups = 0;
    std::vector<std::u16string> handedTo; // texts given to the running copy
    std::vector<std::u16string> listed;   // folders listed
};

class StartSequenceTest : public ProgramFolderTest {
protected:
    // Two files share the stem "a", so a listing of "dir" has to hold two lines, not three.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        WriteBytes("file.txt", "x");
        std::filesystem::create_directory(PathOf("dir"));
        WriteBytes("dir/a.prd", "");
        WriteBytes("dir/a.txt", "");
        WriteBytes("dir/b.prd", "");
    }

    // {dir} and {file} in an argument stand for an existing folder and file.
    std::u16string Expand(const std::string& argument) const {
        // Only an argument that is the placeholder as a whole is replaced; anything else is passed
        // on as written.
        if (argument == "{dir}") {
            return Path16("dir");
        }
        if (argument == "{file}") {
            return Path16("file.txt");
        }
        return U16(argument);
    }

    // Runs the sequence once with recording steps. They hold references to the local result, so
    // they must not be called after this method returns.
    Observed Run(const std::vector<std::string>& arguments, bool copyRuns) {
        Observed seen;
        std::vector<std::u16string> expanded;
        for (const std::string& argument : arguments) {
            expanded.push_back(Expand(argument));
        }
        StartSequenceSteps steps;
        // Records the request and also writes the real listing, so a test can check both the call
        // and the file. The path handed back is not needed here.
        steps.listFolder = [&](const CCharW& folder) {
            seen.listed.emplace_back(folder.GetText());
            CCharW path;
            WriteFolderListing(folder.GetText(), path);
        };
        // The return value tells the sequence whether the text was taken. False makes it carry on
        // by itself, as if no other copy were there.
        steps.reachRunningCopy = [&](const CCharW& text) {
            ++seen.lookups;
            if (copyRuns) {
                seen.handedTo.emplace_back(text.GetText());
            }
            return copyRuns;
        };
        steps.writeReservation = [](const CCharW& text) { WriteReservationFile(text); };
        seen.outcome = RunStartSequence(expanded, steps);
        return seen;
    }
};

// One command line with the outcome, number of lookups and file contents it must lead to.
struct StartCase {
    const char* name;
    std::vector<std::string> arguments;
    StartOutcome outcome;
    int lookups;
    const char* reservation; // expected file text after "[予約]" CR LF; null: no file
};

TEST_F(StartSequenceTest, NoRunningCopyWritesTheReservationAndOpensTheWindow) {
    const std::string dir = PathOf("dir");
    // Without a running copy, a start that has a text looks twice, one without a text looks once,
    // and the multi switch looks not at all. For the text, an option switch beats a folder, and a
    // folder beats a free word. Of several switches or words the first counts: "-s x -u y" stores
    // x. A switch with no value after it is passed over, so "abc -s" stores abc.
    const StartCase cases[] = {
        {"no arguments", {}, StartOutcome::ShowWindow, 1, nullptr},
        {"multi only", {"-m"}, StartOutcome::ShowWindow, 0, nullptr},
        {"two free words", {"abc", "def"}, StartOutcome::ShowWindow, 2, "abc"},
        {"folder and word", {"{dir}", "abc"}, StartOutcome::ShowWindow, 2, "{dir}\r\n"},
        {"option switches",
         {"abc", "{dir}", "-s", "x", "-u", "y"},
         StartOutcome::ShowWindow,
         2,
         "▼検索オプション\r\nx"},
        {"option switch last", {"abc", "-s"}, StartOutcome::ShowWindow, 2, "abc"},
        {"long url",
         {"-URL", "http://h/"},
         StartOutcome::ShowWindow,
         2,
         "▼URLオプション\r\nhttp://h/"},
        {"slash add",
         {"/a", "v", "/add", "w"},
         StartOutcome::ShowWindow,
         2,
         "▼追加オプション\r\nv"},
        {"list alone", {"-list"}, StartOutcome::End, 0, nullptr},
        {"list with a file", {"-l", "{file}", "abc"}, StartOutcome::End, 0, nullptr},
        {"list with nothing", {"/LIST", "nowhere"}, StartOutcome::End, 0, nullptr},
        {"upper-case slash multi", {"/MULTI", "abc"}, StartOutcome::ShowWindow, 0, "abc"},
        {"mixed-case multi", {"-Multi"}, StartOutcome::ShowWindow, 0, nullptr},
        {"near-switches are words",
         {"-lists", "-mm", "--m"},
         StartOutcome::ShowWindow,
         2,
         "-lists"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one program folder, so a file left by the case before would break the
        // check that none was written.
        std::filesystem::remove(PathOf("Velmora.txt"));
        const Observed seen = Run(c.arguments, false);
        EXPECT_EQ(seen.outcome, c.outcome);
        EXPECT_EQ(seen.lookups, c.lookups);
        // No case here pairs the list switch with an existing folder, so even the list cases must
        // end without a listing.
        EXPECT_TRUE(seen.listed.empty());
        if (c.reservation == nullptr) {
            EXPECT_FALSE(Exists("Velmora.txt"));
        } else {
            std::string expected = c.reservation;
            // The real folder path is known only at run time, so the table carries the five
            // characters "{dir}" and they are swapped here.
            if (expected.starts_with("{dir}")) {
                expected.replace(0, 5, dir);
            }
            EXPECT_EQ(ReadBytes("Velmora.txt"), FileBytes(u"[予約]\r\n" + U16(expected)));
        }
    }
}

TEST_F(StartSequenceTest, RunningCopyGetsTheTextAndThisStartEnds) {
    struct HandOffCase {
        const char* name;
        std::vector<std::string> arguments;
        int lookups;
        std::u16string handed;
    };
    // One lookup is enough here because the first one succeeds. Existing files and folders are all
    // handed over, each path ended by CR LF, whereas of the free words only the first goes,
    // without a line end.
    const HandOffCase cases[] = {
        {"no arguments", {}, 1, u""},
        {"word", {"abc", "def"}, 1, u"abc"},
        {"file and folder",
         {"{file}", "{dir}"},
         1,
         Path16("file.txt") + u"\r\n" + Path16("dir") + u"\r\n"},
        {"option", {"-a", "v"}, 1, u"▼追加オプション\r\nv"},
    };
    for (const HandOffCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Observed seen = Run(c.arguments, true);
        EXPECT_EQ(seen.outcome, StartOutcome::End);
        EXPECT_EQ(seen.lookups, c.lookups);
        // Comparing with a one-element list also proves a single hand-over. With no arguments the
        // copy still gets one empty text, not nothing.
        EXPECT_EQ(seen.handedTo, std::vector<std::u16string>{c.handed});
        // The text went to the running copy, so storing it as well would use it twice.
        EXPECT_FALSE(Exists("Velmora.txt"));
    }
    // With the multi switch another copy is never looked for.
    const Observed multi = Run({"-m", "abc"}, true);
    // The copy is set to be running, so a lookup would have been counted and would have ended this
    // start. The text goes to the reservation file instead.
    EXPECT_EQ(multi.outcome, StartOutcome::ShowWindow);
    EXPECT_EQ(multi.lookups, 0);
    EXPECT_EQ(ReadBytes("Velmora.txt"), FileBytes(u"[予約]\r\nabc"));
}

TEST_F(StartSequenceTest, ListSwitchListsTheFolderAndEndsBeforeEverythingElse) {
    // The multi switch, a free word and a running copy are all present, to show that listing wins
    // over each of them.
    const Observed seen = Run({"-m", "-list", "{dir}", "abc"}, true);
    EXPECT_EQ(seen.outcome, StartOutcome::End);
    EXPECT_EQ(seen.lookups, 0);
    EXPECT_EQ(seen.listed, std::vector<std::u16string>{Path16("dir")});
    // Listing and reservation share this file name, so the exact contents also show that "abc" was
    // not stored over the listing.
    EXPECT_EQ(ReadBytes("Velmora.txt"), FileBytes(u"a\r\nb\r\n"));
}

TEST_F(StartSequenceTest, ReservationFileReplacesAnOlderOne) {
    // The old file is far longer than the 20 bytes that replace it, so writing without truncating
    // would leave a tail of z's.
    WriteBytes("Velmora.txt", std::string(1000, 'z'));
    Run({"abc"}, false);
    EXPECT_EQ(ReadBytes("Velmora.txt"), FileBytes(u"[予約]\r\nabc"));
}

} // namespace
