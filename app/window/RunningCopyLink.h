#pragma once
// The link between a start of the program and the copy that already runs for the same user: a local
// socket in the user's private runtime folder (a pipe named after it on Windows). The running copy
// listens; a later start connects, sends one message and waits until the running copy has handled
// it.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class LocalSocketWatcher;
class QWidget;

// The socket of this user's running copy.
QString RunningCopySocketName();

// Sends one message to the running copy: true when a running copy took it, false when none answers
// (then nothing was sent).
bool SendToRunningCopy(uint32_t code, const QString& text);

// Restores a minimised or hidden window, raises it and makes it the active window.
void BringWindowForward(QWidget& window);

class RunningCopyServer : public QObject {
public:
    // Every well-formed message is passed to this handler first (tray balloon and tip, leaving
    // the tray); a hand-off then brings the window forward.
    using CopyDataHandler = std::function<void(uint32_t code, const QString& text)>;

    explicit RunningCopyServer(QWidget* window);
    ~RunningCopyServer() override;

    // Starts listening; a socket left by a copy that ended without closing it is removed first.
    // false when another copy listens or the socket cannot be made.
    bool Start(const QString& name = RunningCopySocketName());

    void SetCopyDataHandler(CopyDataHandler handler) { copyDataHandler = std::move(handler); }
    // Sees every well-formed message after it was handled.
    void SetObserver(CopyDataHandler handler) { observer = std::move(handler); }

private:
    void AcceptConnections();
    void Handle(uint32_t code, const QString& text);

    QPointer<QWidget> window;
    int listener = -1;
    std::string socketPath;
    LocalSocketWatcher* listenWatcher = nullptr;
    CopyDataHandler copyDataHandler;
    CopyDataHandler observer;
};
