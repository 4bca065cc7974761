/*
 * Writes short logs to the command-line log pane, as a pipe and as a terminal, and compares what
 * comes out. Terminal output is first played back by Screen, so both kinds can be held to the same
 * expected text. Each test calls Finish before its final comparison, as the last line may still be
 * open until then.
 */
#include "cli/CCliLogPane.h"

#include "jobs/AppendLog.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// What a terminal shows for output that uses carriage return and erase-line.
std::string Screen(const std::string& output) {
    std::string screen;
    size_t lineStart = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        // The sequence is four bytes long: three are skipped here and one by the loop. It cuts the
        // text back to the start of the current line, so "ab", the sequence and "c" leave "c".
        // Other control characters stay in the result, where a comparison shows them.
        if (output.compare(i, 4, "\r\x1b[K") == 0) {
            screen.resize(lineStart);
            i += 3;
        } else {
            screen.push_back(output[i]);
            if (output[i] == '\n') {
                lineStart = screen.size();
            }
        }
    }
    return screen;
}

void WriteAJob(CLogPane& pane) {
    AppendLog(&pane, u"はじめる", BlankLine);
    AppendLog(&pane, u"がんばる 1", NewLine);
    AppendLog(&pane, u"がんばる 2", ReplaceLine);
    AppendLog(&pane, u"おわった", NewLine);
    AppendLog(&pane, u" （0秒）", SameLine);
    AppendLog(&pane, u"報告\r\n｜行", BlankLine);
}

// The second progress line replaces the first, the seconds join the line before them, and CR LF
// becomes LF. BlankLine puts an empty line before the report but none at the start of the log.
const char* kJobOutput = "はじめる\nがんばる 2\nおわった （0秒）\n\n報告\n｜行\n";

TEST(CCliLogPaneTest, PipeGetsEachFinishedLineOnceWithLineFeeds) {
    std::ostringstream out;
    CCliLogPane pane(out, false);
    WriteAJob(pane);
    pane.Finish();
    EXPECT_EQ(out.str(), kJobOutput);
}

TEST(CCliLogPaneTest, TerminalRedrawsTheLastLineInPlace) {
    std::ostringstream out;
    CCliLogPane pane(out, true);
    WriteAJob(pane);
    pane.Finish();
    EXPECT_NE(out.str().find("がんばる 1"), std::string::npos) << "the first frame was shown";
    EXPECT_EQ(Screen(out.str()), kJobOutput);
}

// A file name in the log can hold any character; none may act on the terminal.
TEST(CCliLogPaneTest, ControlCharactersInTheLogAreShownEscaped) {
    for (const bool terminal : {false, true}) {
        std::ostringstream out;
        CCliLogPane pane(out, terminal);
        // The literal is split after \x9b because a hex escape would also take in the 1 that
        // follows. The carriage return before B is shown escaped, while the one ending the next
        // entry leaves no trace.
        AppendLog(&pane,
                  u"/r/\x1b]0;pwned\x07\x1b[2J\x9b"
                  u"1m\rB\tC\x7f.prdは読み込めなかったよー！",
                  NewLine);
        AppendLog(&pane, u"次\r", NewLine);
        pane.Finish();
        EXPECT_EQ(Screen(out.str()), "/r/\\x1b]0;pwned\\x07\\x1b[2J\\x9b1m\\x0dB\\x09C\\x7f.prd"
                                     "は読み込めなかったよー！\n次\n")
            << "terminal " << terminal;
    }
}

TEST(CCliLogPaneTest, TrimmedLogIsNotWrittenTwice) {
    std::ostringstream out;
    CCliLogPane pane(out, false);
    // All lines are alike, so a lost or repeated one shows only in the total: 400 lines of 100
    // characters with the line feed, 40,000 in all.
    std::u16string line(99, u'a');
    for (int i = 0; i < 400; ++i) {
        AppendLog(&pane, line.c_str(), NewLine);
    }
    pane.Finish();
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        expected += std::string(99, 'a') + "\n";
    }
    EXPECT_EQ(out.str(), expected);
}

} // namespace
