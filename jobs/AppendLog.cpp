/*
 * Appends a text to the log pane inside one Run: trims an overlong pane, then writes at the end
 * or, for ReplaceLine, from the start of the last line.
 */
#include "jobs/AppendLog.h"

#include "foundation/CLogPane.h"
#include "foundation/LogPaneAppend.h"

void AppendLog(CLogPane* pane, const char16_t* text, LogMode mode) {
    if (pane == nullptr || text == nullptr || text[0] == u'\0') {
        return;
    }
    pane->Run([&] {
        int len = pane->GetTextLength();
        if (len > kLogTrimThreshold) {
            // Trimming before the text is added keeps a long report whole.
            pane->SetSelection(0, kLogTrimAmount);
            pane->ReplaceSelection(u"");
            // The trim moved the end, so the old length would be stale here.
            len = pane->GetTextLength();
        }
        int start = mode == ReplaceLine ? pane->GetLineStart(len) : len;
        WriteLogText(*pane, start, len, text, mode);
    });
}
