/*
 * Finds the program's folder on Windows from environment variables and the path of the running
 * module. Wide system text is converted first, so the choice of folder and the slash searches work
 * on std::string; nothing is cached between calls.
 */
#include "platform/AppFolder.h"

#include "platform/UserFolder.h"
#include "platform/WideText_win.h"

#include <vector>
#include <windows.h>

namespace {

std::string ReadExecutablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return std::string();
        }
        // A path that does not fit is cut and reported as the full buffer size, so only a smaller
        // count is complete: 260 of 260 leads to a retry with 520.
        if (n < buffer.size()) {
            return ProgramPath(std::wstring_view(buffer.data(), n));
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string GetProgramFolder() {
    const std::string homeOverride = EnvironmentBytes(L"QUORVANE_HOME");
    const std::string executableFolder = GetExecutableFolder();
    switch (ChooseProgramFolderKind(homeOverride, executableFolder)) {
    case ProgramFolderKind::Override: {
        const std::string folder = WithTrailingSlash(ProgramPath(WideFromBytes(homeOverride)));
        MakePrivateFolderChain(folder);
        return folder;
    }
    case ProgramFolderKind::Portable:
        return executableFolder;
    case ProgramFolderKind::PerUser:
        break;
    }
    // APPDATA is the only base passed here; the home argument stays empty.
    const std::string folder = UserConfigFolder(EnvironmentBytes(L"APPDATA"), std::string());
    MakePrivateFolderChain(folder);
    return folder;
}

std::string GetExecutableFolder() {
    std::string path = ReadExecutablePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string GetProgramFileName() {
    std::string path = ReadExecutablePath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
