/*
 * Turns a drop, a double-click or Ctrl+A into a change of the text box. Drops start switched off;
 * once on, a drag is accepted on enter and on move if it carries URLs. The drop then hands those
 * URLs to FolderOfFirstDropped, whose answer replaces the text.
 */
#include "app/widgets/CEditString.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>

QString FolderOfFirstDropped(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        QFileInfo info(url.toLocalFile());
        // A file /a/b.txt gives /a and a folder /a/b gives itself; the root already ends in a
        // slash, so it gets no second one.
        QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (!folder.endsWith(u'/'))
            folder += u'/';
        return folder;
    }
    return QString();
}

CEditString::CEditString(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
}

CEditString::~CEditString() = default;

void CEditString::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A) {
        selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CEditString::mouseDoubleClickEvent(QMouseEvent* event) {
    clear();
    QLineEdit::mouseDoubleClickEvent(event);
}

void CEditString::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CEditString::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CEditString::dropEvent(QDropEvent* event) {
    QString folder = FolderOfFirstDropped(event->mimeData()->urls());
    // URLs that are not local files pass the drag checks but yield no folder, so the text stays.
    if (!folder.isEmpty()) {
        clear();
        setText(folder);
    }
    event->acceptProposedAction();
}
