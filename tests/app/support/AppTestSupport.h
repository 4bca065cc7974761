#pragma once
// Helpers of the window tests: a fresh program folder per test, controls by id, screenshots.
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

// The control with this id on page; fails the test when missing.
template <typename T> T* Control(const QWidget& page, int id) {
    return page.findChild<T*>(QString::number(id));
}

// Saves widget as <screenshots>/<name>.png (QUORVANE_SCREENSHOTS, else ./screenshots).
void SaveScreenshot(QWidget& widget, const QString& name);

// Waits (processing events) until the window's job has ended.
bool WaitForJobEnd(CDlgBase& window, int timeoutMs = 60000);

// The whole text of the page's log pane, with LF line ends.
QString LogText(const QWidget& page);
