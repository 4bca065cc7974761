#include "app/widgets/CQtLogPane.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QThread>
#include <algorithm>

namespace {

qsizetype CommonStartLength(const QString& a, const QString& b) {
    const qsizetype shorter = std::min(a.size(), b.size());
    return std::mismatch(a.cbegin(), a.cbegin() + shorter, b.cbegin()).first - a.cbegin();
}

// The pane keeps CR LF line ends; the view shows one break per line. What is left is written as
// the document stores it, where a CR before an LF and a CR alone each also end a line, so that a
// place in the text is the same place in the document.
QString DocumentText(const std::u16string& paneText) {
    QString text = QString::fromStdU16String(paneText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

CQtLogPane::CQtLogPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Edits come from the pane, not from a user: keeping them for undo would only grow.
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

CQtLogPane::~CQtLogPane() = default;

void CQtLogPane::ShowPendingText() {
    viewBehind.store(false);
    ShowText(GetAllText());
}

void CQtLogPane::OnTextChanged(const std::u16string& text) {
    if (QThread::currentThread() == thread()) {
        ShowText(text);
        return;
    }
    // A search writes thousands of progress lines a second; a worker that waited for the view
    // after each of them spent most of a scan waiting. One catch-up covers every change before it.
    if (!viewBehind.exchange(true))
        QMetaObject::invokeMethod(
            this, [this] { ShowPendingText(); }, Qt::QueuedConnection);
}

void CQtLogPane::ShowText(const std::u16string& text) {
    QString shown = DocumentText(text);
    // Only what follows the part that stayed the same is rewritten: most changes add or replace
    // the last line, and laying the whole log out again for each progress line made a long tally
    // spend most of its time in the view.
    const qsizetype same = CommonStartLength(shownText, shown);
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(same));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(shown.mid(same));
    shownText = std::move(shown);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
