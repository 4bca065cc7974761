#pragma once
// Helpers of the window tests: a fresh program folder per test, controls by id, screenshots, and
// input given to the top-level window as a person gives it: clicks at a control's visible centre
// (Qt finds the widget under the pointer), keys typed into whatever has focus, folders dropped
// at a position.
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

class CDlgBase;

// A temporary folder that stands in for the program folder (settings file and outputs) while
// it lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString Path() const { return dir.path(); }
    // The settings file the window uses.
    QString IniPath() const;
    QString ReadIni() const;
    void WriteIni(const QByteArray& utf8) const;

private:
    QTemporaryDir dir;
};

// The control with this id on page when it is of kind T, else null (for helpers that treat edit
// boxes and combo boxes alike).
template <typename T> T* FindControlOfKind(const QWidget& page, int id) {
    return page.findChild<T*>(QString::number(id));
}

// Ends the test program with a message naming the control: a test cannot go on without it.
[[noreturn]] void FailMissingControl(const QWidget& page, int id, const char* kind);

// The control with this id on page; fails the test when missing or of another kind.
template <typename T> T* Control(const QWidget& page, int id) {
    T* control = page.findChild<T*>(QString::number(id));
    if (!control)
        FailMissingControl(page, id, T::staticMetaObject.className());
    return control;
}

// The centre of the part of control that can be seen, in its top-level window's coordinates.
QPoint VisibleCentre(const QWidget& control);
// A left click at point of window, delivered through the window as the pointer gives it.
void ClickInWindow(QWidget& window, QPoint point);
// A left click at the visible centre of control, delivered through its top-level window.
void ClickAtCentre(const QWidget& control);
// The widget that a press at point of window reaches; nothing is clicked (the press and its
// release are held back from the widget).
QWidget* PressReceiverAt(QWidget& window, QPoint point);
// Types text, one key press per character, into whatever has focus.
void TypeIntoFocus(const QString& text);
// One key with modifiers into whatever has focus, through the top-level window.
void KeyIntoFocus(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Drops folder at point of window onto the widget Qt would choose (the first under the pointer
// that accepts drops); false when none accepts it.
bool DropFolderAt(QWidget& window, QPoint point, const QString& folder);

// Shows window and waits until it is exposed and active, so that input given to it arrives.
bool ShowActive(QWidget& window);

// Saves widget as <screenshots>/<name>.png (QUORVANE_SCREENSHOTS, else ./screenshots).
void SaveScreenshot(QWidget& widget, const QString& name);

// Waits (processing events) until the window's job has ended.
bool WaitForJobEnd(CDlgBase& window, int timeoutMs = 60000);

// The whole text of the page's log pane, with LF line ends.
QString LogText(const QWidget& page);

// A replay head: the mark, the date, the games won and the two names.
QByteArray ReplayBytes(const QByteArray& player1, int games1, const QByteArray& player2,
                       int games2);
// Writes bytes to path, making its folders.
void WriteFile(const QString& path, const QByteArray& bytes);
