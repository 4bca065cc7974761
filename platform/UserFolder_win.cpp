// The per-user folder on Windows is "%APPDATA%\Quorvane": the roaming application data, which
// only the user's account can read. The XDG rules have no meaning here; the first argument is
// the application-data folder, and with none given the system is asked for it.
#include "platform/UserFolder.h"

#include "platform/WideText_win.h"

#include <windows.h>
// windows.h before the system headers below: they need its types.
#include <shlobj.h>

namespace {

constexpr const char* kFolderName = "Quorvane/";

std::string RoamingAppData() {
    PWSTR path = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK) {
        folder = ProgramPath(path);
    }
    CoTaskMemFree(path);
    return folder;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string UserConfigFolder(const std::string& appData, const std::string&) {
    const std::string base =
        appData.empty() ? RoamingAppData() : ProgramPath(WideFromBytes(appData));
    return WithTrailingSlash(base) + kFolderName;
}

// A new folder inherits the access list of its parent, which under the user's profile admits
// only the user (and the system's administrators).
int MakePrivateFolderChain(const std::string& folder) {
    const std::wstring path = SystemPath(folder);
    // "\\?\C:\" is the shortest prefix worth creating; each level below it in turn.
    for (size_t slash = path.find(L'\\', 7); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1)) {
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    }
    CreateDirectoryW(path.c_str(), nullptr);
    return IsFolder(path) ? 0 : -1;
}
