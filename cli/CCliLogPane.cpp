/*
 * Mirrors the pane's text to a stream by tracking how much was already written. Positions count
 * from the first character ever added, so writtenEnd minus removedFront gives the index in the
 * current, possibly trimmed text. OnTextChanged writes finished lines once and redraws the open
 * one on a terminal; Finish must come last, to close that line.
 */
#include "cli/CCliLogPane.h"

#include "cli/TerminalText.h"

#include <algorithm>

void CCliLogPane::SetSelection(int start, int end) {
    selectionStart = start;
    selectionEnd = end;
    CMemoryLogPane::SetSelection(start, end);
}

void CCliLogPane::ReplaceSelection(const char16_t* text) {
    // Deleting from the very start is the log's trim: those characters were written already.
    if (selectionStart == 0 && selectionEnd > 0 && text[0] == u'\0') {
        // Counted before the base call, so a change notice during that call already sees the
        // shifted offset.
        removedFront += selectionEnd;
    }
    CMemoryLogPane::ReplaceSelection(text);
}

void CCliLogPane::OnTextChanged(const std::u16string& text) {
    size_t written = static_cast<size_t>(std::max(0LL, writtenEnd - removedFront));
    written = std::min(written, text.size());
    size_t lastBreak = text.rfind(u'\n');
    // With "ab\ncd" and nothing written, completeEnd is 3: "ab\n" goes out for good and "cd" stays
    // open.
    size_t completeEnd = lastBreak == std::u16string::npos ? 0 : lastBreak + 1;
    if (completeEnd > written) {
        WriteLines(std::u16string_view(text).substr(written, completeEnd - written));
        writtenEnd = removedFront + static_cast<long long>(completeEnd);
        written = completeEnd;
    }
    if (inPlace) {
        DrawOpenLine(std::u16string_view(text).substr(written));
    }
}

void CCliLogPane::WriteLines(std::u16string_view lines) {
    if (inPlace && openLineShown) {
        out << "\r\x1b[K";
        openLineShown = false;
    }
    out << TerminalLines(lines);
    out.flush();
}

void CCliLogPane::DrawOpenLine(std::u16string_view line) {
    out << "\r\x1b[K" << TerminalLines(line);
    out.flush();
    openLineShown = !line.empty();
}

void CCliLogPane::Finish() {
    std::u16string text = GetAllText();
    size_t written = static_cast<size_t>(std::max(0LL, writtenEnd - removedFront));
    written = std::min(written, text.size());
    // In place, OnTextChanged has already drawn the open line, so it lacks just its line break.
    if (!inPlace) {
        out << TerminalLines(std::u16string_view(text).substr(written));
    }
    if (written < text.size()) {
        out << '\n';
    }
    out.flush();
    writtenEnd = removedFront + static_cast<long long>(text.size());
    openLineShown = false;
}
