#pragma once
// The tally's modal message as a message box on the GUI thread: a worker that shows it waits
// until the box is closed.
#include "tally/CModalMessage.h"

#include <QString>
#include <functional>

class QtModalMessage : public CModalMessage {
public:
    void Show(const char16_t* text) override;
};

// Tests answer the box through this hook instead of a person: it runs on the GUI thread in place
// of the box and gets its text. An empty hook restores the real box.
using ModalMessageHook = std::function<void(const QString& text)>;
void SetModalMessageHook(ModalMessageHook hook);
