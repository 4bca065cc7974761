#pragma once
// A job's modal message (the tally's and the record's) as a message box on the GUI thread: a worker
// that shows it waits until the box is closed.
#include "replay/CModalMessage.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QtModalMessage : public CModalMessage {
public:
    // The box belongs to owner's window, the main window: it is shown over it even while the
    // window is hidden in the tray, and closing it never counts as closing the program's last
    // window.
    explicit QtModalMessage(QWidget* owner) : owner(owner) {}

    void Show(const char16_t* text) override;

private:
    QPointer<QWidget> owner;
};

// Tests answer the box through this hook instead of a person: it runs on the GUI thread in place
// of the box and gets its text. An empty hook restores the real box.
using ModalMessageHook = std::function<void(const QString& text)>;
void SetModalMessageHook(ModalMessageHook hook);
