/*
 * Carries a message from a newly started copy to the one already running, over a local socket. The
 * sender connects, writes one encoded message and waits for a short reply. The server gives each
 * accepted peer a PeerConnection, which gathers bytes, decodes whole messages and passes them to
 * Handle. The reply goes out after Handle has returned, so a slow handler keeps the sender
 * waiting.
 */
#include "app/window/RunningCopyLink.h"

#include "app/window/LocalSocketWatcher.h"
#include "platform/LocalSocket.h"
#include "startup/CopyDataMessage.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>

namespace {

// The running copy answers once it has handled the message, as a synchronous send would.
constexpr int kReplyTimeoutMs = 5000;
constexpr char kReply[4] = {0, 0, 0, 0};

std::string LocalPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// Counts the reply's bytes without looking at their values. The timeout applies to each wait, so a
// reply that comes as 1 byte and then 3 can take longer than kReplyTimeoutMs in all.
void WaitForReply(int socket) {
    char reply[sizeof kReply];
    size_t received = 0;
    while (received < sizeof reply && WaitLocalReadable(socket, kReplyTimeoutMs)) {
        const long n = ReceiveLocalBytes(socket, reply + received, sizeof reply - received);
        // EAGAIN is not an end: nothing is added to received and the loop waits again.
        if (n <= 0 && !(n < 0 && errno == EAGAIN)) {
            return;
        }
        received += n > 0 ? static_cast<size_t>(n) : 0;
    }
}

// One connected start: its bytes are gathered until a whole message has arrived. It deletes itself
// when the peer closes or sends something malformed.
class PeerConnection : public QObject {
public:
    using Deliver = std::function<void(uint32_t code, const QString& text)>;

    PeerConnection(int socket, Deliver deliver, QObject* parent)
        : QObject(parent), socket(socket), deliver(std::move(deliver)),
          watcher(new LocalSocketWatcher(
              socket, [this] { ReadAvailable(); }, this)) {}
    ~PeerConnection() override { CloseLocalSocket(socket); }

private:
    void ReadAvailable() {
        char chunk[4096];
        for (;;) {
            const long n = ReceiveLocalBytes(socket, chunk, sizeof chunk);
            if (n < 0 && errno == EAGAIN) {
                break;
            }
            // 0 is the peer's close, a negative value an error. Whole messages read earlier have
            // been delivered by now; a partial one is dropped with the buffer.
            if (n <= 0) {
                return End();
            }
            buffer.append(chunk, n);
            if (!DeliverComplete()) {
                return End();
            }
        }
    }

    // Hands on every whole message in the buffer; false when the stream is malformed.
    bool DeliverComplete() {
        // One read can bring several messages or part of one. With one and a half in the buffer,
        // the first pass delivers and removes one; the second gets NeedMore and leaves the half
        // for the next read.
        for (;;) {
            CopyDataMessage message;
            size_t consumed = 0;
            const CopyDataStatus status =
                DecodeCopyData(reinterpret_cast<const unsigned char*>(buffer.constData()),
                               static_cast<size_t>(buffer.size()), message, consumed);
            if (status != CopyDataStatus::Complete) {
                return status == CopyDataStatus::NeedMore;
            }
            buffer.remove(0, static_cast<qsizetype>(consumed));
            deliver(message.code, QString::fromStdU16String(message.text));
            SendLocalBytes(socket, kReply, sizeof kReply, kReplyTimeoutMs);
        }
    }

    void End() {
        // This runs inside the watcher's own callback, so the object is deleted later, from the
        // event loop. Stopping the watcher keeps ReadAvailable from being called again before
        // then.
        watcher->Stop();
        deleteLater();
    }

    int socket;
    Deliver deliver;
    LocalSocketWatcher* watcher;
    QByteArray buffer;
};

} // namespace

QString RunningCopySocketName() {
    // The runtime folder belongs to the user alone (mode 0700), and the running copy accepts only
    // peers of its own user.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder + QStringLiteral("/Quorvane-") + QString::fromStdString(LocalSocketOwnerName()) +
           QStringLiteral(".socket");
}

bool SendToRunningCopy(uint32_t code, const QString& text) {
    const int socket = ConnectLocalSocket(LocalPath(RunningCopySocketName()));
    if (socket < 0) {
        return false;
    }
    const std::vector<unsigned char> bytes = EncodeCopyData(code, text.toStdU16String());
    if (SendLocalBytes(socket, bytes.data(), bytes.size(), kReplyTimeoutMs)) {
        WaitForReply(socket);
    }
    CloseLocalSocket(socket);
    // True means that a running copy was reached, even if the send failed or no reply came.
    return true;
}

void BringWindowForward(QWidget& window) {
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

RunningCopyServer::RunningCopyServer(QWidget* window) : window(window) {}

RunningCopyServer::~RunningCopyServer() {
    StopListening(listener, socketPath);
}

bool RunningCopyServer::Start(const QString& name) {
    // A second call keeps the first listener and ignores its name.
    if (listener >= 0) {
        return true;
    }
    socketPath = LocalPath(name);
    const int fd = ListenLocalSocket(socketPath);
    if (fd < 0) {
        return false;
    }
    listener = fd;
    listenWatcher = new LocalSocketWatcher(
        listener, [this] { AcceptConnections(); }, this);
    return true;
}

void RunningCopyServer::AcceptConnections() {
    // One wake-up may stand for several waiting peers, so accept until none is returned. Each
    // connection owns its socket and closes it in its destructor.
    for (int peer = AcceptSameUserPeer(listener); peer >= 0; peer = AcceptSameUserPeer(listener)) {
        new PeerConnection(
            peer, [this](uint32_t code, const QString& text) { Handle(code, text); }, this);
    }
}

void RunningCopyServer::Handle(uint32_t code, const QString& text) {
    if (copyDataHandler) {
        copyDataHandler(code, text);
    }
    // Comes after the handler, which may first have to take the window out of the tray.
    if (code == kCopyDataHandOff && window) {
        BringWindowForward(*window);
    }
    if (observer) {
        observer(code, text);
    }
}
