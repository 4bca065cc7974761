/*
 * Gives window tests a temporary program folder, input through the top-level window, and replay
 * files made of bytes. TempProgramFolder works through the environment variable QUORVANE_HOME,
 * which is shared by the whole process, so it has to exist before the window that uses it. Clicks
 * and keys go to the native window handle, so the window must have been shown, best with
 * ShowActive. Typed text and folder drops are instead sent as events straight to the widget
 * concerned. Checks made with QVERIFY in these helpers record a failure and leave only the helper;
 * the calling test goes on.
 */
#include "support/AppTestSupport.h"

#include "app/widgets/CQtLogPane.h"
#include "app/window/CDlgBase.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

TempProgramFolder::TempProgramFolder() {
    qputenv("QUORVANE_HOME", dir.path().toUtf8());
}

// Runs before the member dir is destroyed, so the variable is gone before the folder is. With two
// objects alive at once, the first to go would unset the variable for the other.
TempProgramFolder::~TempProgramFolder() {
    qunsetenv("QUORVANE_HOME");
}

QString TempProgramFolder::IniPath() const {
    // Named after the running program, so an application object must exist. A program file
    // WindowKeysTest gives WindowKeysTest.ini; a suffix stays, as in WindowKeysTest.exe.ini.
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return dir.filePath(program + QStringLiteral(".ini"));
}

QString TempProgramFolder::ReadIni() const {
    QFile file(IniPath());
    // A file that is not there reads as an empty text, so a caller cannot tell it from an empty
    // file by the text's length.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TempProgramFolder::WriteIni(const QByteArray& utf8) const {
    QFile file(IniPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(utf8);
}

bool ShowActive(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // Activation is asked for only once the window is on the screen; running out of time in either
    // wait gives false.
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void SaveScreenshot(QWidget& widget, const QString& name) {
    QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOTS", QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

bool WaitForJobEnd(CDlgBase& window, int timeoutMs) {
    // Events are processed between the checks, which lets the job's end reach the window. A window
    // that is not busy yet gives true at once, so the job must have been started before.
    return QTest::qWaitFor([&window] { return !window.IsBusy(); }, timeoutMs);
}

QString LogText(const QWidget& page) {
    auto* pane = page.findChild<CQtLogPane*>(QStringLiteral("1001"));
    return pane ? pane->toPlainText() : QString();
}

void FailMissingControl(const QWidget& page, int id, const char* kind) {
    const QByteArray message =
        QStringLiteral("control %1 (%2) is missing on %3")
            .arg(id)
            .arg(QString::fromLatin1(kind),
                 page.objectName().isEmpty() ? QString::fromLatin1(page.metaObject()->className())
                                             : page.objectName())
            .toUtf8();
    // qFail records the failure and returns, so the abort below is what keeps the promise of
    // [[noreturn]]; without it Control would hand a null pointer to the test. The place reported
    // is this file, which is why the message names the control and the page.
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    std::fprintf(stderr, "FAIL: %s\n", message.constData());
    std::abort();
}

QPoint VisibleCentre(const QWidget& control) {
    const QRect visible = control.visibleRegion().boundingRect();
    // A hidden or wholly covered control has no visible region, so its full rectangle is used.
    // When only the left 40 pixels of a control can be seen, the x taken is 19, not the middle of
    // its full width.
    const QRect part = visible.isEmpty() ? control.rect() : visible;
    return control.mapTo(control.window(), part.center());
}

void ClickInWindow(QWidget& window, QPoint point) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void ClickAtCentre(const QWidget& control) {
    ClickInWindow(*control.window(), VisibleCentre(control));
}

namespace {

// Notes the first widget a press reaches and keeps the press and its release from every widget.
class PressCatcher : public QObject {
public:
    // A QPointer, so it turns null should the widget be destroyed while the click is handled.
    QPointer<QWidget> receiver;

protected:
    // Installed on the application, it sees the events of all objects, the native window's
    // included. Those of anything but a widget pass through: held back there, the press would
    // never be turned into one for a widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (type == QEvent::MouseButtonPress && widget && !receiver)
            receiver = widget;
        return widget != nullptr;
    }
};

} // namespace

QWidget* PressReceiverAt(QWidget& window, QPoint point) {
    PressCatcher catcher;
    // In place for this one click only; left installed, it would swallow every later mouse press.
    // The result is null when no widget got the press.
    qApp->installEventFilter(&catcher);
    ClickInWindow(window, point);
    qApp->removeEventFilter(&catcher);
    return catcher.receiver;
}

void TypeIntoFocus(const QString& text) {
    for (QChar c : text) {
        // Asked again for each character, because a key press may move the focus.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "nothing has focus");
        // The character travels as the event's text with no key code, so text that no keyboard key
        // stands for can be typed too.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
    }
}

void KeyIntoFocus(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

bool DropFolderAt(QWidget& window, QPoint point, const QString& folder) {
    // As Qt's drag and drop does: the widget under the pointer, or its first parent that takes
    // drops.
    QWidget* target = window.childAt(point);
    while (target && !target->acceptDrops())
        target = target->parentWidget();
    if (!target)
        return false;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    // Drop events carry positions in the receiver's own coordinates.
    const QPoint local = target->mapFrom(&window, point);
    QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // As in a real drag, a widget that refuses the enter event never gets the drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QByteArray ReplayBytes(const QByteArray& player1, int games1, const QByteArray& player2,
                       int games2) {
    // Bytes not set below keep the filler 0xEE. The two names take 16 bytes each, from 80 and from
    // 96, so a longer player1 is overwritten by player2 and a longer player2 makes the head longer
    // than 112 bytes.
    QByteArray bytes(112, '\xEE');
    bytes[0] = 'S';
    bytes[1] = 'P';
    // The first three are the year less 2000, the month and the day, here 2015-01-02;
    // WriteDatedReplays overwrites just these.
    const char date[6] = {15, 1, 2, 3, 4, 5};
    bytes.replace(8, 6, date, 6);
    bytes[16] = static_cast<char>(games1);
    bytes[18] = static_cast<char>(games2);
    // Zeroed first, so a short name is filled up with zeros: "ME" leaves 14 of them.
    bytes.replace(80, 32, QByteArray(32, '\0'));
    bytes.replace(80, player1.size(), player1);
    bytes.replace(96, player2.size(), player2);
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
