/*
 * Imitates an edit control over a string, with the selection carried from SetSelection to
 * ReplaceSelection, so both belong inside one Run. The mutex is recursive because fn calls these
 * methods while Run already holds it.
 */
#include "foundation/CMemoryLogPane.h"

#include <algorithm>

int CMemoryLogPane::GetTextLength() {
    std::lock_guard lock(mutex);
    return static_cast<int>(text.size());
}

int CMemoryLogPane::GetLineStart(int pos) {
    std::lock_guard lock(mutex);
    size_t end = std::min<size_t>(static_cast<size_t>(std::max(pos, 0)), text.size());
    // Stops just behind the previous LF: in ab, LF, cd the position 4 gives 3.
    while (end > 0 && text[end - 1] != u'\n') {
        --end;
    }
    return static_cast<int>(end);
}

void CMemoryLogPane::SetSelection(int start, int end) {
    std::lock_guard lock(mutex);
    int size = static_cast<int>(text.size());
    selStart = std::clamp(start, 0, size);
    // Clamped from selStart up, so the length in ReplaceSelection is never negative.
    selEnd = std::clamp(end, selStart, size);
}

void CMemoryLogPane::ReplaceSelection(const char16_t* replacement) {
    std::lock_guard lock(mutex);
    std::u16string_view piece(replacement);
    text.replace(static_cast<size_t>(selStart), static_cast<size_t>(selEnd - selStart), piece);
    selStart = selEnd = selStart + static_cast<int>(piece.size());
    OnTextChanged(text);
}

void CMemoryLogPane::Run(const std::function<void()>& fn) {
    std::lock_guard lock(mutex);
    fn();
}

std::u16string CMemoryLogPane::GetAllText() {
    std::lock_guard lock(mutex);
    return text;
}
