#pragma once
// The one modal message of the player-name patterns (one that does not compile), for the tally and
// the record alike. The window shows a message box on its own thread while the worker waits; the
// command line prints the text; tests record it.
class CModalMessage {
public:
    virtual ~CModalMessage() = default;
    // Returns once the user has acknowledged the text.
    virtual void Show(const char16_t* text) = 0;
};
