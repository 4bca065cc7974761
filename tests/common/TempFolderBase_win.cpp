/*
 * Makes a folder under the system's temporary path, named from the process id and a counter, and
 * returns its path as bytes with "/" separators.
 */
#include "common/TempFolderBase.h"

#include "platform/FileNames.h"

#include <atomic>
#include <string>
#include <windows.h>

namespace {

std::string Bytes(std::wstring_view wide) {
    std::string bytes = TextToFileName(std::u16string(wide.begin(), wide.end()));
    for (char& byte : bytes) {
        if (byte == '\\') {
            byte = '/';
        }
    }
    return bytes;
}

} // namespace

std::string MakeUniqueTempFolder() {
    // Shared by all calls in the process, and atomic so that calls on different threads draw
    // different numbers.
    static std::atomic<unsigned> counter{0};
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    // 0 means failure, and a length above MAX_PATH means the path did not fit in the buffer.
    if (length == 0 || length > MAX_PATH) {
        return std::string();
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = std::wstring(base, length) + L"quorvane-test-" +
                                    std::to_wstring(GetCurrentProcessId()) + L"-" +
                                    std::to_wstring(counter.fetch_add(1));
        if (CreateDirectoryW(folder.c_str(), nullptr)) {
            return Bytes(folder);
        }
        // Only a name already taken is worth another number; any other error ends the search at
        // once.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            return std::string();
        }
    }
    return std::string();
}
