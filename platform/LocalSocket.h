#pragma once
// Local (Unix-domain) stream sockets between copies of the program run by the same user. Every
// descriptor handed out is non-blocking; the caller closes it with CloseLocalSocket.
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
