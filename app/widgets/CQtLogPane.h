#pragma once
// A page's log pane: a read-only text view over the in-memory pane. Workers reach it only through
// Run, which executes their calls on the GUI thread and waits for them.
#include "foundation/CMemoryLogPane.h"

#include <QPlainTextEdit>

class CQtLogPane : public QPlainTextEdit, public CMemoryLogPane {
public:
    explicit CQtLogPane(QWidget* parent = nullptr);
    ~CQtLogPane() override;

    void Run(const std::function<void()>& fn) override;

protected:
    void OnTextChanged(const std::u16string& text) override;

private:
    // The text the view shows, as last set.
    QString shownText;
};
