// Folder entries through FindFirstFileExW, in the order the file system returns them. A symbolic
// link or junction to a folder is a FolderLink, never descended into; other reparse points on
// folders (cloud-file placeholders, deduplicated folders) are real folders.
#include "platform/Folders.h"

#include "platform/OpenFaults.h"
#include "platform/SystemErrors_win.h"
#include "platform/WideText_win.h"

#include <cerrno>
#include <memory>
#include <vector>
#include <windows.h>

namespace {

struct FolderSearch {
    HANDLE handle = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW found{};
    bool pending = false; // found holds an entry not handed out yet
};

FolderSearch* AsSearch(void* stream) {
    return static_cast<FolderSearch*>(stream);
}

EntryKind KindOfFound(const WIN32_FIND_DATAW& found) {
    const DWORD attributes = found.dwFileAttributes;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return EntryKind::File;
    }
    const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
                      (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
                       found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
    return link ? EntryKind::FolderLink : EntryKind::Folder;
}

std::wstring Upper(std::wstring text) {
    if (!text.empty()) {
        CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    }
    return text;
}

// "*" any run of units, "?" any one unit, everything else itself; letters in either case, as
// the system's own search matches names.
bool Matches(std::wstring_view pattern, std::wstring_view name) {
    size_t p = 0;
    size_t n = 0;
    size_t starAt = std::wstring_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starAt = p++;
            starName = n;
        } else if (starAt != std::wstring_view::npos) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

int MakeFolder(const std::string& path) {
    return CreateDirectoryW(SystemPath(path).c_str(), nullptr) ? 0 : -1;
}

std::string CurrentFolderName() {
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0) {
        return std::string();
    }
    std::vector<wchar_t> buffer(length);
    const DWORD written = GetCurrentDirectoryW(length, buffer.data());
    if (written == 0 || written >= length) {
        return std::string();
    }
    std::string folder = ProgramPath(std::wstring_view(buffer.data(), written));
    // A drive's root is "C:/", every other folder has no separator at its end.
    if (folder.size() > 3 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

FolderReader::~FolderReader() {
    Close();
}

int FolderReader::Open(const std::string& folder) {
    Close();
    error = OpenFault(OpenedKind::Folder, folder);
    if (error != 0) {
        return -1;
    }
    auto search = std::make_unique<FolderSearch>();
    const std::wstring pattern = SystemPath(folder) + L"\\*";
    search->handle = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &search->found,
                                      FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search->handle == INVALID_HANDLE_VALUE) {
        // An empty drive root has no entry at all, not even "." and "..".
        const DWORD failure = GetLastError();
        if (failure != ERROR_FILE_NOT_FOUND) {
            error = ErrnoFromSystemError(failure);
            return -1;
        }
    } else {
        search->pending = true;
    }
    stream = search.release();
    return 0;
}

bool FolderReader::Next(std::string& name, EntryKind& kind) {
    FolderSearch* search = AsSearch(stream);
    if (search == nullptr || search->handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    if (!search->pending && !FindNextFileW(search->handle, &search->found)) {
        const DWORD failure = GetLastError();
        error = failure == ERROR_NO_MORE_FILES ? 0 : ErrnoFromSystemError(failure);
        return false;
    }
    search->pending = false;
    name = BytesFromWide(search->found.cFileName);
    kind = KindOfFound(search->found);
    return true;
}

bool FolderReader::Failed() const {
    return error != 0 && error != ENOENT && error != ENOTDIR;
}

void FolderReader::Close() {
    FolderSearch* search = AsSearch(stream);
    if (search != nullptr) {
        if (search->handle != INVALID_HANDLE_VALUE) {
            FindClose(search->handle);
        }
        delete search;
        stream = nullptr;
    }
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
    return Matches(Upper(WideFromBytes(pattern)), Upper(WideFromBytes(name)));
}
