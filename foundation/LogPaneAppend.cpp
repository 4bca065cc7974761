/*
 * Puts a message into a log pane by selecting a range of its text and replacing that range.
 */
#include "foundation/LogPaneAppend.h"

#include "foundation/CLogPane.h"
#include "platform/FileNames.h"

#include <string>

void WriteLogText(CLogPane& pane, int start, int len, const char16_t* text, LogMode mode) {
    pane.SetSelection(start, len);
    if (len > 0 && (mode == NewLine || mode == BlankLine)) {
        pane.ReplaceSelection(u"\r\n");
        if (mode == BlankLine) {
            pane.ReplaceSelection(u"\r\n");
        }
    }
    // A file name in a message shows its escaped bytes as U+FFFD: the pane holds text only.
    pane.ReplaceSelection(ShownFileName(text).c_str());
}

void AppendLogLocked(CLogPane* window, std::mutex* lock, const char16_t* text, LogMode mode) {
    if (window == nullptr || text == nullptr || text[0] == 0) {
        return;
    }
    window->Run([&] {
        int len = window->GetTextLength();
        // Only ReplaceLine selects existing text; the other modes start at len, an empty
        // selection, so that replacing it inserts at the end.
        int start = mode == ReplaceLine ? window->GetLineStart(len) : len;
        // Declared outside the if so that the lock lasts until WriteLogText has returned; without
        // a lock it owns nothing.
        std::unique_lock<std::mutex> held;
        if (lock != nullptr) {
            held = std::unique_lock<std::mutex>(*lock);
        }
        WriteLogText(*window, start, len, text, mode);
    });
}
