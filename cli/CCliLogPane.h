#pragma once
// The command line's log pane: the pane's text in memory, mirrored to a stream as UTF-8 with LF
// line ends and every other control character shown as an escape (a file name in the log can
// hold any). On a terminal the last line is redrawn in place, so progress and waiting lines
// animate; elsewhere a line is written once it is complete.
#include "foundation/CMemoryLogPane.h"

#include <ostream>

class CCliLogPane : public CMemoryLogPane {
public:
    CCliLogPane(std::ostream& out, bool inPlace) : out(out), inPlace(inPlace) {}

    void SetSelection(int start, int end) override;
    void ReplaceSelection(const char16_t* text) override;
    // Ends the output: writes the last line if it is still open, and a line break.
    void Finish();

protected:
    void OnTextChanged(const std::u16string& text) override;

private:
    void WriteLines(std::u16string_view lines);
    void DrawOpenLine(std::u16string_view line);

    std::ostream& out;
    bool inPlace;
    int selectionStart = 0;
    int selectionEnd = 0;
    // Characters dropped from the front of the pane so far, and how far (in the same count,
    // from the first character ever added) complete lines have been written.
    long long removedFront = 0;
    long long writtenEnd = 0;
    bool openLineShown = false;
};
