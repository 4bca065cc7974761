#pragma once
// The seam between the jobs and a page's log pane: the four edit-control calls an append needs,
// and Run, which executes a whole sequence of them as one step and waits for it.
#include <functional>

class CLogPane {
public:
    virtual ~CLogPane() = default;

    virtual int GetTextLength() = 0;
    // Index of the first character of the line that contains the character index pos.
    virtual int GetLineStart(int pos) = 0;
    virtual void SetSelection(int start, int end) = 0;
    virtual void ReplaceSelection(const char16_t* text) = 0;
    // Runs fn with no other caller's calls in between and returns when it is done.
    virtual void Run(const std::function<void()>& fn) = 0;
};
