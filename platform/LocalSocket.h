#pragma once
// Local (Unix-domain) stream sockets between copies of the program run by the same user. Every
// descriptor handed out is non-blocking; the caller closes it with CloseLocalSocket (a listener
// with StopListening).
#include <cstddef>
#include <string>

// Result of ListenLocalSocket when another process already listens on the path.
constexpr int kLocalSocketTaken = -2;

// Listens on path, readable and writable by the owner only. A socket file that nobody answers on
// (left by a process that crashed) is removed first. The listening descriptor, -1 on failure, or
// kLocalSocketTaken.
int ListenLocalSocket(const std::string& path);
// The next waiting connection, or -1 when none waits. Connections from processes of another user
// are closed at once and skipped.
int AcceptSameUserPeer(int listener);
// Connects to path: the descriptor, or -1 when nobody listens there.
int ConnectLocalSocket(const std::string& path);
// Writes all bytes, waiting at most timeoutMs for room each time: true when all were written.
bool SendLocalBytes(int socket, const void* bytes, size_t size, int timeoutMs);
// Waits at most timeoutMs until something can be read (or the peer closed): true if so.
bool WaitLocalReadable(int socket, int timeoutMs);
// Reads what is there: the byte count, 0 when the peer closed, -1 when nothing is there yet or on
// an error (errno tells which: EAGAIN for nothing yet).
long ReceiveLocalBytes(int socket, void* buffer, size_t size);
void CloseLocalSocket(int socket);
// Closes a listener made by ListenLocalSocket(path), and takes its name away with it where the
// system keeps one (the socket file).
void StopListening(int listener, const std::string& path);

// How an event loop learns that a listener has a connection waiting or that a socket can be read
// (bytes, or the peer's close): POSIX descriptors are sockets that a socket notifier watches.
// Windows pipe ends are none, so there the caller asks again every kLocalSocketAskMs.
bool LocalSocketsAreWatchable();
inline constexpr int kLocalSocketAskMs = 100;

// What names the user in the names of the user's own sockets: the user id here, the account's
// security identifier on Windows.
std::string LocalSocketOwnerName();
