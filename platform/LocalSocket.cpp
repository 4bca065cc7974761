/*
 * Carries byte streams between processes over Unix-domain sockets named by a file path. A listener
 * claims the path, and a connection it accepts is handed out only after the kernel confirms that
 * the peer has this process's user id. Because the descriptors are non-blocking, sending falls
 * back on poll when the socket is full, while a receiver is expected to wait first or to handle
 * EAGAIN.
 */
#include "platform/LocalSocket.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool FillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // sun_path must also hold the closing zero: with its 108 bytes on Linux, a path of 107 fits
    // and one of 108 is refused.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int NewSocket() {
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

int BindAndListen(int fd, const sockaddr_un& address) {
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return -1;
    }
    // The rights are narrowed before listen, as no client can connect until then.
    if (chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || listen(fd, 8) != 0) {
        return -1;
    }
    return 0;
}

bool PeerIsSameUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

// A hang-up or error counts as ready too, since poll reports those unasked; the next send or recv
// then meets it.
bool WaitFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    int ready;
    do {
        ready = poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

int ListenLocalSocket(const std::string& path) {
    sockaddr_un address;
    if (!FillAddress(path, address)) {
        return -1;
    }
    const int fd = NewSocket();
    if (fd < 0) {
        return -1;
    }
    if (BindAndListen(fd, address) == 0) {
        return fd;
    }
    if (errno == EADDRINUSE) {
        // The address is in use whether or not a process still listens behind the file, so a trial
        // connection tells the two apart.
        const int probe = ConnectLocalSocket(path);
        if (probe >= 0) {
            CloseLocalSocket(probe);
            CloseLocalSocket(fd);
            return kLocalSocketTaken;
        }
        unlink(path.c_str());
        // The failed bind left the descriptor unbound, so it can be bound again.
        if (BindAndListen(fd, address) == 0) {
            return fd;
        }
    }
    CloseLocalSocket(fd);
    return -1;
}

int AcceptSameUserPeer(int listener) {
    for (;;) {
        // Linux does not pass the listener's non-blocking mode on to accepted sockets, so it is
        // asked for here.
        const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return -1;
        }
        if (PeerIsSameUser(fd)) {
            return fd;
        }
        CloseLocalSocket(fd);
    }
}

int ConnectLocalSocket(const std::string& path) {
    sockaddr_un address;
    if (!FillAddress(path, address)) {
        return -1;
    }
    const int fd = NewSocket();
    if (fd < 0) {
        return -1;
    }
    // A local connect completes at once or fails; EAGAIN means the backlog is full.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        CloseLocalSocket(fd);
        return -1;
    }
    return fd;
}

bool SendLocalBytes(int socket, const void* bytes, size_t size, int timeoutMs) {
    const char* next = static_cast<const char*>(bytes);
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE. A send may take
        // only part: of 10 bytes with 6 taken, next moves by 6 and 4 remain. After a false result,
        // some bytes may already have gone out.
        const ssize_t written = send(socket, next, size, MSG_NOSIGNAL);
        if (written > 0) {
            next += written;
            size -= static_cast<size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && errno == EAGAIN && WaitFor(socket, POLLOUT, timeoutMs)) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

bool WaitLocalReadable(int socket, int timeoutMs) {
    return WaitFor(socket, POLLIN, timeoutMs);
}

long ReceiveLocalBytes(int socket, void* buffer, size_t size) {
    ssize_t received;
    do {
        received = recv(socket, buffer, size, 0);
    } while (received < 0 && errno == EINTR);
    return static_cast<long>(received);
}

void CloseLocalSocket(int socket) {
    if (socket >= 0) {
        close(socket);
    }
}

void StopListening(int listener, const std::string& path) {
    // A negative result of ListenLocalSocket leaves the path alone, as its file may belong to
    // another process's listener.
    if (listener >= 0) {
        close(listener);
        unlink(path.c_str());
    }
}

bool LocalSocketsAreWatchable() {
    return true;
}

std::string LocalSocketOwnerName() {
    return std::to_string(getuid());
}
