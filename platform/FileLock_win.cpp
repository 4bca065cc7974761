// LockFileEx locks belong to the handle, as the lock's holder should. Windows cannot turn a
// shared lock into an exclusive one: the holder must let go of it first, and another copy could
// take the file alone in that gap. So the lock is two bytes of the lock file: the holders' byte,
// locked shared by every holder or exclusive by one, and a gate byte that each holder takes
// exclusively (for a moment, never across a wait for anything else) while it changes its hold.
// Inside the gate nobody else can change a hold, so a refused exclusive lock gets its shared one
// back, and a holder never stands without a lock where it had one.
#include "platform/FileLock.h"

#include "platform/Handles_win.h"
#include "platform/WideText_win.h"

#include <windows.h>

namespace {

constexpr DWORD kHoldersByte = 0;
constexpr DWORD kGateByte = 1;

bool LockByte(HANDLE file, DWORD byte, DWORD flags) {
    OVERLAPPED at{};
    at.Offset = byte;
    return LockFileEx(file, flags, 0, 1, 0, &at) != 0;
}

bool UnlockByte(HANDLE file, DWORD byte) {
    OVERLAPPED at{};
    at.Offset = byte;
    return UnlockFileEx(file, 0, 1, 0, &at) != 0;
}

// Waits while another holder changes its hold: a few system calls, never longer.
class GateScope {
public:
    explicit GateScope(HANDLE file) : file(file) {
        held = LockByte(file, kGateByte, LOCKFILE_EXCLUSIVE_LOCK);
    }
    GateScope(const GateScope&) = delete;
    GateScope& operator=(const GateScope&) = delete;
    ~GateScope() {
        if (held) {
            UnlockByte(file, kGateByte);
        }
    }
    bool Held() const { return held; }

private:
    HANDLE file;
    bool held = false;
};

} // namespace

CFileLock::~CFileLock() {
    Close();
}

int CFileLock::Open(const std::string& path) {
    Close();
    HANDLE file = CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return -1;
    }
    fd = DescriptorOfHandle(file);
    return 0;
}

bool CFileLock::TryShared() {
    return TryLock(false);
}

bool CFileLock::TryExclusive() {
    return TryLock(true);
}

bool CFileLock::TryLock(bool exclusive) {
    if (fd < 0) {
        return false;
    }
    const HANDLE file = HandleOfDescriptor(fd);
    const GateScope gate(file);
    if (!gate.Held()) {
        return false;
    }
    // Succeeds only when this holder had the byte locked (Windows knows no other test for it).
    const bool hadHold = UnlockByte(file, kHoldersByte);
    const DWORD kind = exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0;
    if (LockByte(file, kHoldersByte, kind | LOCKFILE_FAIL_IMMEDIATELY)) {
        return true;
    }
    // Refused: the others hold it shared, and nobody can take it alone while the gate is ours.
    if (hadHold) {
        LockByte(file, kHoldersByte, LOCKFILE_FAIL_IMMEDIATELY);
    }
    return false;
}

void CFileLock::Close() {
    if (fd >= 0) {
        UnlockByte(HandleOfDescriptor(fd), kHoldersByte); // at once, not when the system gets to it
        CloseHandle(HandleOfDescriptor(fd));
        fd = -1;
    }
}
