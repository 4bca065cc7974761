#pragma once
// A text box: Ctrl+A selects all, a double-click empties it, and when drops are switched on for
// it, dropped files or folders put the folder of the first one into it.
#include <QLineEdit>
#include <QList>
#include <QUrl>

class CEditString : public QLineEdit {
public:
    explicit CEditString(QWidget* parent = nullptr);
    ~CEditString() override;

    // Drops are off unless the page switches them on for this box.
    void SetAcceptFileDrops(bool on) { setAcceptDrops(on); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The folder of the first local file among urls, ending with '/' (a folder stands for itself);
// empty when there is none.
QString FolderOfFirstDropped(const QList<QUrl>& urls);
