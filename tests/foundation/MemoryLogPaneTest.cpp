/*
 * Checks selection replacement and line starts; CR LF counts as two characters, so position 6
 * belongs to the line starting at 4.
 */
#include "foundation/CMemoryLogPane.h"

#include <gtest/gtest.h>

TEST(MemoryLogPane, ReplacesTheSelectionAndFindsLineStarts) {
    CMemoryLogPane pane;
    pane.ReplaceSelection(u"ab\r\ncd");
    EXPECT_EQ(pane.GetTextLength(), 6);
    EXPECT_EQ(pane.GetLineStart(6), 4);
    EXPECT_EQ(pane.GetLineStart(2), 0);
    pane.SetSelection(4, 6);
    pane.ReplaceSelection(u"xyz");
    EXPECT_EQ(pane.GetAllText(), u"ab\r\nxyz");
}
