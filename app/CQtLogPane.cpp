/*
 * Read-only log view that runs work on its own thread and scrolls to the newest line after each
 * change.
 */
#include "app/CQtLogPane.h"

#include <QScrollBar>
#include <QThread>

CQtLogPane::CQtLogPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

CQtLogPane::~CQtLogPane() = default;

void CQtLogPane::Run(const std::function<void()>& fn) {
    if (QThread::currentThread() == thread()) {
        fn();
        return;
    }
    // Blocking keeps fn, captured by reference, valid until it has run. The pane's thread must not
    // be waiting for the caller, or both stall.
    QMetaObject::invokeMethod(
        this, [&fn] { fn(); }, Qt::BlockingQueuedConnection);
}

void CQtLogPane::OnTextChanged(const std::u16string& text) {
    // The pane keeps CR LF line ends; the view shows one break per line.
    QString shown = QString::fromStdU16String(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
