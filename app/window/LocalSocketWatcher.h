#pragma once
// Tells the GUI thread when a local socket of the platform seam (LocalSocket.h) wants attention:
// a connection waiting at a listener, or bytes or the peer's close at a connection. The seam's
// sockets are watched by the event loop where they are sockets, and asked again now and then
// where they are not (Windows' pipe ends); the handler then tries its non-blocking calls.
#include <QObject>
#include <functional>

class QSocketNotifier;
class QTimer;

class LocalSocketWatcher : public QObject {
public:
    LocalSocketWatcher(int socket, std::function<void()> ready, QObject* parent);

    // Stops the calls to ready, for good.
    void Stop();

private:
    std::function<void()> ready;
    QSocketNotifier* notifier = nullptr;
    QTimer* timer = nullptr;
};
