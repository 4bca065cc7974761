#include "jobs/AppendLog.h"

#include "foundation/CLogPane.h"

namespace {

void WriteTail(CLogPane& pane, int start, int len, const char16_t* text, LogMode mode) {
    pane.SetSelection(start, len);
    if (len > 0 && (mode == NewLine || mode == BlankLine)) {
        pane.ReplaceSelection(mode == BlankLine ? u"\r\n\r\n" : u"\r\n");
    }
    pane.ReplaceSelection(text);
}

} // namespace

void AppendLog(CLogPane* pane, const char16_t* text, LogMode mode) {
    if (pane == nullptr || text == nullptr || text[0] == u'\0') {
        return;
    }
    pane->Run([&] {
        int len = pane->GetTextLength();
        if (len > kLogTrimThreshold) {
            // Trimming first keeps a long text whole.
            pane->SetSelection(0, kLogTrimAmount);
            pane->ReplaceSelection(u"");
            len = pane->GetTextLength();
        }
        int start = mode == ReplaceLine ? pane->GetLineStart(len) : len;
        WriteTail(*pane, start, len, text, mode);
    });
}
