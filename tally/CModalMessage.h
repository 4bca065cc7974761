#pragma once
// The one modal message of the tally (a pattern that does not compile). The window shows a message
// box on its own thread while the worker waits; the command line prints the text; tests record it.
class CModalMessage {
public:
    virtual ~CModalMessage() = default;
    // Returns once the user has acknowledged the text.
    virtual void Show(const char16_t* text) = 0;
};
