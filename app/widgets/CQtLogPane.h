#pragma once
// A page's log pane: a read-only text view over the in-memory pane. A worker's calls go to the
// in-memory pane under its lock and never wait for the GUI thread; the view catches up on the GUI
// thread soon after (at once for the GUI thread's own calls).
#include "foundation/CMemoryLogPane.h"

#include <QPlainTextEdit>
#include <atomic>

class CQtLogPane : public QPlainTextEdit, public CMemoryLogPane {
public:
    explicit CQtLogPane(QWidget* parent = nullptr);
    ~CQtLogPane() override;

    // Brings the view up to the pane's text now; GUI thread only.
    void ShowPendingText();

protected:
    void OnTextChanged(const std::u16string& text) override;

private:
    void ShowText(const std::u16string& text);

    // The text the view shows, as last set.
    QString shownText;
    // A worker's change waits for the view.
    std::atomic<bool> viewBehind{false};
};
