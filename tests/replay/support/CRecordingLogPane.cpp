/*
 * Gets the whole text on each change and records only what follows its last line break.
 */
#include "support/CRecordingLogPane.h"

void CRecordingLogPane::OnTextChanged(const std::u16string& text) {
    const size_t lineEnd = text.rfind(u'\n');
    const std::u16string last = lineEnd == std::u16string::npos ? text : text.substr(lineEnd + 1);
    // Empty after a trailing break; equal to the last entry when the line did not change.
    if (!last.empty() && (written.empty() || written.back() != last)) {
        written.push_back(last);
        if (onLine) {
            onLine(last);
        }
    }
    if (abortFlag != nullptr && !abortTrigger.empty() &&
        text.find(abortTrigger) != std::u16string::npos) {
        abortFlag->store(1);
    }
}
