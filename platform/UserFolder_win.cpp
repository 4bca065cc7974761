// The per-user folder on Windows is "%APPDATA%\Quorvane": the roaming application data, which
// only the user's account can read; each folder made here admits only the user too. The XDG rules
// have no meaning here; the first argument is the application-data folder, and with none given the
// system is asked for it.
#include "platform/UserFolder.h"

#include "platform/WideText_win.h"

#include <vector>
#include <windows.h>
// windows.h before the system headers below: they need its types.
#include <sddl.h>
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

// What the folders made here admit: the user, the system and the administrators, as the user's
// profile does, with nothing inherited from above, since a folder named by QUORVANE_HOME may lie
// where others can read. Where the user's account cannot be read, a folder inherits the access of
// its parent, as it would under the profile.
class PrivateFolderSecurity {
public:
    PrivateFolderSecurity() {
        const std::wstring user = UserSid();
        const std::wstring rules =
            L"D:P(A;OICI;FA;;;" + user + L")(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
        if (!user.empty() && ConvertStringSecurityDescriptorToSecurityDescriptorW(
                                 rules.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
            attributes.lpSecurityDescriptor = descriptor;
        }
    }
    PrivateFolderSecurity(const PrivateFolderSecurity&) = delete;
    PrivateFolderSecurity& operator=(const PrivateFolderSecurity&) = delete;
    ~PrivateFolderSecurity() { LocalFree(descriptor); }

    SECURITY_ATTRIBUTES* Attributes() { return descriptor != nullptr ? &attributes : nullptr; }

private:
    // The account of the process as text ("S-1-5-21-..."); "" when it cannot be read.
    static std::wstring UserSid() {
        HANDLE token = nullptr;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
            return std::wstring();
        }
        DWORD size = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<unsigned char> buffer(size);
        std::wstring text;
        LPWSTR converted = nullptr;
        if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
            ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid,
                                   &converted)) {
            text = converted;
            LocalFree(converted);
        }
        CloseHandle(token);
        return text;
    }

    PSECURITY_DESCRIPTOR descriptor = nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
};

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

int MakePrivateFolderChain(const std::string& folder) {
    PrivateFolderSecurity security;
    const std::wstring path = SystemPath(folder);
    // "\\?\C:\" is the shortest prefix worth creating; each level below it in turn.
    for (size_t slash = path.find(L'\\', 7); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1)) {
        CreateDirectoryW(path.substr(0, slash).c_str(), security.Attributes());
    }
    CreateDirectoryW(path.c_str(), security.Attributes());
    return IsFolder(path) ? 0 : -1;
}
