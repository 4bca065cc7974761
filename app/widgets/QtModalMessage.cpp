#include "app/widgets/QtModalMessage.h"

#include "QuorvaneVersion.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace {

ModalMessageHook& Hook() {
    static ModalMessageHook hook;
    return hook;
}

void ShowOnGuiThread(const QString& text, QWidget* owner) {
    if (Hook()) {
        Hook()(text);
        return;
    }
    // Titled with the program's name, not with the name of its file.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kQuorvaneName), text, QMessageBox::Ok,
                    owner ? owner->window() : nullptr);
    box.exec();
}

} // namespace

void SetModalMessageHook(ModalMessageHook hook) {
    Hook() = std::move(hook);
}

void QtModalMessage::Show(const char16_t* text) {
    // The lines are separated by CR LF; the box wants plain line feeds.
    QString message =
        QString::fromUtf16(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no GUI thread to show the box, so the message is
    // dropped.
    if (!app)
        return;
    // A blocking call queued to its own thread would deadlock, so the GUI thread shows the box
    // directly. Other threads wait, which keeps the captured message alive.
    if (QThread::currentThread() == app->thread())
        ShowOnGuiThread(message, owner);
    else
        QMetaObject::invokeMethod(
            app, [this, &message] { ShowOnGuiThread(message, owner); },
            Qt::BlockingQueuedConnection);
}
