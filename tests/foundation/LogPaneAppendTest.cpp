/*
 * Checks where AppendLogLocked puts a text for each mode, with and without a mutex, and that
 * WriteLogText replaces a range. Each test writes to a pane in memory and compares its whole text
 * afterwards.
 */
#include "foundation/LogPaneAppend.h"

#include "foundation/CMemoryLogPane.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

struct AppendCase {
    const char16_t* before;
    LogMode mode;
    const char16_t* after;
};

// An empty log gets no line break in front of the text. ReplaceLine drops what follows the last CR
// LF: "a\r\nb" becomes "a\r\nT", and "a\r\n" loses nothing because its last line is empty.
const AppendCase kCases[] = {
    {u"", NewLine, u"T"},
    {u"", SameLine, u"T"},
    {u"", ReplaceLine, u"T"},
    {u"", BlankLine, u"T"},
    {u"a\r\nb", NewLine, u"a\r\nb\r\nT"},
    {u"a\r\nb", SameLine, u"a\r\nbT"},
    {u"a\r\nb", ReplaceLine, u"a\r\nT"},
    {u"a\r\nb", BlankLine, u"a\r\nb\r\n\r\nT"},
    {u"a\r\n", ReplaceLine, u"a\r\nT"},
};

} // namespace

TEST(LogPaneAppend, EachModePlacesTheText) {
    for (const AppendCase& c : kCases) {
        std::mutex lock;
        // A null mutex must give the same text as a real one. The cast gives both list elements
        // one type, which the loop needs to deduce it.
        for (std::mutex* held : {static_cast<std::mutex*>(nullptr), &lock}) {
            CMemoryLogPane pane;
            pane.ReplaceSelection(c.before);
            AppendLogLocked(&pane, held, u"T", c.mode);
            EXPECT_EQ(pane.GetAllText(), c.after) << "mode " << c.mode;
        }
    }
}

TEST(LogPaneAppend, AnEmptyTextAddsNothingNotEvenALineBreak) {
    CMemoryLogPane pane;
    pane.ReplaceSelection(u"a");
    AppendLogLocked(&pane, nullptr, u"", BlankLine);
    // A null pane is accepted and leaves the other pane's text alone.
    AppendLogLocked(nullptr, nullptr, u"x", NewLine);
    EXPECT_EQ(pane.GetAllText(), u"a");
}

TEST(LogPaneAppend, WriteLogTextReplacesTheGivenRange) {
    CMemoryLogPane pane;
    pane.ReplaceSelection(u"keep\r\nold");
    // The range 0 to 4 covers "keep" only, so the line break behind it stays.
    pane.Run([&] { WriteLogText(pane, 0, 4, u"new", SameLine); });
    EXPECT_EQ(pane.GetAllText(), u"new\r\nold");
}

TEST(LogPaneAppend, AppendsFromSeveralThreadsNeverInterleave) {
    CMemoryLogPane pane;
    std::mutex lock;
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        // The threads hold references to the pane and the mutex, so they must be joined before
        // either goes out of scope.
        writers.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                AppendLogLocked(&pane, &lock, u"line", NewLine);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    // Four writers with 200 appends each give 800 equal lines, so the order of the threads does
    // not matter, but a lost or torn append shows.
    std::u16string expected = u"line";
    for (int i = 1; i < 800; ++i) {
        expected += u"\r\nline";
    }
    EXPECT_EQ(pane.GetAllText(), expected);
}
