// The local link on Windows is a named pipe: "\\.\pipe\quorvane-" and a hash of the path the
// caller gives, so that each path names its own pipe. Only the user's own account may open it
// (its access list names the user alone, remote clients are refused), and both ends check that
// the process at the other end runs as the same user. A descriptor is a number in a table of
// pipe ends; reads and writes are overlapped, so that none of them blocks.
#include "platform/LocalSocket.h"

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>
#include <windows.h>
// windows.h before the system headers below: they need its types.
#include <sddl.h>

namespace {

constexpr DWORD kBufferBytes = 64 * 1024;

struct Overlapped {
    OVERLAPPED overlapped{};
    Overlapped() { overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~Overlapped() { CloseHandle(overlapped.hEvent); }
    Overlapped(const Overlapped&) = delete;
    Overlapped& operator=(const Overlapped&) = delete;
};

// One end of a connection, or a listener's instance waiting for its client.
struct PipeEnd {
    HANDLE pipe = INVALID_HANDLE_VALUE;
    std::wstring name;     // the listener's pipe name
    Overlapped connecting; // a listener's pending ConnectNamedPipe
    bool connected = false;
    Overlapped reading;
    bool readPending = false;
    bool peerClosed = false;
    std::vector<char> received; // arrived, not yet handed out
    std::vector<char> readBuffer = std::vector<char>(kBufferBytes);

    ~PipeEnd() {
        if (pipe != INVALID_HANDLE_VALUE) {
            CancelIoEx(pipe, nullptr);
            DWORD ignored = 0;
            if (readPending) {
                GetOverlappedResult(pipe, &reading.overlapped, &ignored, TRUE);
            }
            if (!connected && !name.empty()) {
                GetOverlappedResult(pipe, &connecting.overlapped, &ignored, TRUE);
            }
            CloseHandle(pipe);
        }
    }
};

std::mutex tableLock;
std::map<int, std::unique_ptr<PipeEnd>> table;
int lastDescriptor = 0;

int Register(std::unique_ptr<PipeEnd> end) {
    std::lock_guard<std::mutex> guard(tableLock);
    table[++lastDescriptor] = std::move(end);
    return lastDescriptor;
}

PipeEnd* Find(int descriptor) {
    std::lock_guard<std::mutex> guard(tableLock);
    auto found = table.find(descriptor);
    return found == table.end() ? nullptr : found->second.get();
}

std::wstring PipeName(const std::string& path) {
    uint64_t hash = 14695981039346656037ULL;
    for (unsigned char byte : path) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    wchar_t digits[17];
    for (int i = 15; i >= 0; --i) {
        digits[i] = L"0123456789abcdef"[hash & 15];
        hash >>= 4;
    }
    digits[16] = 0;
    return std::wstring(L"\\\\.\\pipe\\quorvane-") + digits;
}

// The user account a process token belongs to, as an SDDL text.
std::wstring UserOfToken(HANDLE token) {
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size == 0 ? 1 : size);
    if (!GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        return std::wstring();
    }
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
        return std::wstring();
    }
    std::wstring user(text);
    LocalFree(text);
    return user;
}

std::wstring ProcessUser(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return std::wstring();
    }
    HANDLE token = nullptr;
    std::wstring user;
    if (OpenProcessToken(process, TOKEN_QUERY, &token)) {
        user = UserOfToken(token);
        CloseHandle(token);
    }
    CloseHandle(process);
    return user;
}

const std::wstring& OwnUser() {
    static const std::wstring user = ProcessUser(GetCurrentProcessId());
    return user;
}

bool PeerIsSameUser(HANDLE pipe, bool peerIsClient) {
    ULONG processId = 0;
    const BOOL known = peerIsClient ? GetNamedPipeClientProcessId(pipe, &processId)
                                    : GetNamedPipeServerProcessId(pipe, &processId);
    return known && !OwnUser().empty() && ProcessUser(processId) == OwnUser();
}

// A new instance of the pipe, open for the user alone, and its wait for a client begun.
std::unique_ptr<PipeEnd> NewInstance(const std::wstring& name, bool first) {
    const std::wstring rules = L"D:P(A;;GA;;;" + OwnUser() + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (OwnUser().empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                                 rules.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
        return nullptr;
    }
    SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
    auto end = std::make_unique<PipeEnd>();
    end->name = name;
    end->pipe = CreateNamedPipeW(
        name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, kBufferBytes, kBufferBytes, 0, &security);
    const DWORD error = GetLastError();
    LocalFree(descriptor);
    if (end->pipe == INVALID_HANDLE_VALUE) {
        SetLastError(error);
        return nullptr;
    }
    if (!ConnectNamedPipe(end->pipe, &end->connecting.overlapped)) {
        const DWORD waiting = GetLastError();
        if (waiting == ERROR_PIPE_CONNECTED) {
            end->connected = true;
        } else if (waiting != ERROR_IO_PENDING) {
            return nullptr;
        }
    }
    return end;
}

// Whether a client has come to the listener's instance.
bool HasClient(PipeEnd& listener) {
    if (listener.connected) {
        return true;
    }
    DWORD ignored = 0;
    listener.connected =
        GetOverlappedResult(listener.pipe, &listener.connecting.overlapped, &ignored, FALSE) != 0;
    return listener.connected;
}

// Takes what a finished read brought; false while it is still under way.
bool CollectRead(PipeEnd& end, bool wait) {
    DWORD got = 0;
    if (!GetOverlappedResult(end.pipe, &end.reading.overlapped, &got, wait ? TRUE : FALSE)) {
        const DWORD error = GetLastError();
        if (error == ERROR_IO_INCOMPLETE) {
            return false;
        }
        end.readPending = false;
        if (error == ERROR_MORE_DATA) {
            end.received.insert(end.received.end(), end.readBuffer.begin(),
                                end.readBuffer.begin() + got);
        } else {
            end.peerClosed = true;
        }
        return true;
    }
    end.readPending = false;
    end.received.insert(end.received.end(), end.readBuffer.begin(), end.readBuffer.begin() + got);
    if (got == 0) {
        end.peerClosed = true;
    }
    return true;
}

// Makes sure a read is under way, or that its bytes (or the peer's close) are known.
void StartRead(PipeEnd& end) {
    if (end.readPending || end.peerClosed || !end.received.empty()) {
        return;
    }
    ResetEvent(end.reading.overlapped.hEvent);
    end.readPending = true;
    if (!ReadFile(end.pipe, end.readBuffer.data(), kBufferBytes, nullptr,
                  &end.reading.overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        // A broken pipe, or any other end of the connection.
        end.readPending = false;
        end.peerClosed = true;
        return;
    }
    CollectRead(end, false);
}

bool HasInput(PipeEnd& end) {
    StartRead(end);
    if (end.readPending) {
        CollectRead(end, false);
    }
    return !end.received.empty() || end.peerClosed;
}

} // namespace

int ListenLocalSocket(const std::string& path) {
    if (path.empty()) {
        return -1;
    }
    const std::wstring name = PipeName(path);
    // An instance that exists, idle or busy, belongs to a copy that listens (a pipe has no file
    // that a crash could leave behind). Asked without connecting to it.
    if (WaitNamedPipeW(name.c_str(), 1) || GetLastError() != ERROR_FILE_NOT_FOUND) {
        return kLocalSocketTaken;
    }
    std::unique_ptr<PipeEnd> listener = NewInstance(name, true);
    if (listener == nullptr) {
        // The first instance is taken: another process serves this name.
        return GetLastError() == ERROR_ACCESS_DENIED ? kLocalSocketTaken : -1;
    }
    return Register(std::move(listener));
}

int AcceptSameUserPeer(int descriptor) {
    PipeEnd* listener = Find(descriptor);
    while (listener != nullptr && HasClient(*listener)) {
        std::unique_ptr<PipeEnd> next = NewInstance(listener->name, false);
        if (next == nullptr) {
            return -1;
        }
        std::unique_ptr<PipeEnd> client;
        {
            std::lock_guard<std::mutex> guard(tableLock);
            client = std::move(table[descriptor]);
            table[descriptor] = std::move(next);
        }
        listener = Find(descriptor);
        client->name.clear();
        if (PeerIsSameUser(client->pipe, true)) {
            return Register(std::move(client));
        }
    }
    return -1;
}

int ConnectLocalSocket(const std::string& path) {
    if (path.empty()) {
        return -1;
    }
    const std::wstring name = PipeName(path);
    HANDLE pipe = CreateFileW(
        name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        return -1;
    }
    auto end = std::make_unique<PipeEnd>();
    end->pipe = pipe;
    end->connected = true;
    if (!PeerIsSameUser(pipe, false)) {
        return -1;
    }
    return Register(std::move(end));
}

bool SendLocalBytes(int socket, const void* bytes, size_t size, int timeoutMs) {
    PipeEnd* end = Find(socket);
    const char* next = static_cast<const char*>(bytes);
    while (end != nullptr && size > 0) {
        Overlapped writing;
        const DWORD asked = static_cast<DWORD>(size < kBufferBytes ? size : kBufferBytes);
        DWORD written = 0;
        if (!WriteFile(end->pipe, next, asked, nullptr, &writing.overlapped) &&
            GetLastError() != ERROR_IO_PENDING) {
            return false;
        }
        if (WaitForSingleObject(writing.overlapped.hEvent, static_cast<DWORD>(timeoutMs)) !=
            WAIT_OBJECT_0) {
            CancelIoEx(end->pipe, &writing.overlapped);
        }
        if (!GetOverlappedResult(end->pipe, &writing.overlapped, &written, TRUE) || written == 0) {
            return false;
        }
        next += written;
        size -= written;
    }
    return end != nullptr;
}

bool WaitLocalReadable(int socket, int timeoutMs) {
    PipeEnd* end = Find(socket);
    if (end == nullptr) {
        return false;
    }
    if (!end->name.empty()) {
        // A listener is readable when a client waits.
        return HasClient(*end) ||
               (WaitForSingleObject(end->connecting.overlapped.hEvent,
                                    static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0 &&
                HasClient(*end));
    }
    if (HasInput(*end)) {
        return true;
    }
    WaitForSingleObject(end->reading.overlapped.hEvent, static_cast<DWORD>(timeoutMs));
    return HasInput(*end);
}

long ReceiveLocalBytes(int socket, void* buffer, size_t size) {
    PipeEnd* end = Find(socket);
    if (end == nullptr) {
        errno = EBADF;
        return -1;
    }
    if (!HasInput(*end)) {
        errno = EAGAIN;
        return -1;
    }
    if (end->received.empty()) {
        return 0;
    }
    const size_t taken = size < end->received.size() ? size : end->received.size();
    std::copy(end->received.begin(), end->received.begin() + taken, static_cast<char*>(buffer));
    end->received.erase(end->received.begin(), end->received.begin() + taken);
    return static_cast<long>(taken);
}

void CloseLocalSocket(int socket) {
    std::unique_ptr<PipeEnd> end;
    {
        std::lock_guard<std::mutex> guard(tableLock);
        auto found = table.find(socket);
        if (found == table.end()) {
            return;
        }
        end = std::move(found->second);
        table.erase(found);
    }
}

// A pipe's name goes with its last instance.
void StopListening(int listener, const std::string&) {
    CloseLocalSocket(listener);
}

bool LocalSocketsAreWatchable() {
    return false;
}

std::string LocalSocketOwnerName() {
    const std::wstring& user = OwnUser();
    return std::string(user.begin(), user.end()); // "S-1-5-...": ASCII
}
