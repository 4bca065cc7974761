// Files are handles on Windows, held without the C runtime's table (Handles_win.h), and a process
// may hold 2^24 handles: far beyond any tree of replays, yet the room is told as elsewhere.
#include "platform/OpenFileRoom.h"

#include <algorithm>
#include <windows.h>

namespace {

constexpr long long kHandlesPerProcess = 1LL << 24;

} // namespace

int OpenFileRoom(int reserve) {
    DWORD handles = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &handles) == 0) {
        return 0;
    }
    const long long room = kHandlesPerProcess - static_cast<long long>(handles) - reserve;
    return static_cast<int>(std::max(room, 0LL));
}
