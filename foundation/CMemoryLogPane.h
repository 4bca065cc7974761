#pragma once
// A log pane held in memory, for tests and the command line. Run serialises callers, so a
// sequence of calls inside one Run is atomic as it is on the window thread.
#include "foundation/CLogPane.h"

#include <mutex>
#include <string>

class CMemoryLogPane : public CLogPane {
public:
    int GetTextLength() override;
    int GetLineStart(int pos) override;
    void SetSelection(int start, int end) override;
    void ReplaceSelection(const char16_t* text) override;
    void Run(const std::function<void()>& fn) override;

    // A copy of the whole text, taken under the pane's lock.
    std::u16string GetAllText();

protected:
    // Called after every replacement with the pane's text, still under the lock.
    virtual void OnTextChanged(const std::u16string& text) { (void)text; }

private:
    std::recursive_mutex mutex;
    std::u16string text;
    int selStart = 0;
    int selEnd = 0;
};
