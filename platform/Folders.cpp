/*
 * Reads folders through a DIR stream that the header keeps as a plain pointer. Open sets the
 * stream, Next hands out one entry per call, and both leave their errno in error, from which
 * Failed tells a real failure from a folder that is not there.
 */
#include "platform/Folders.h"

#include "platform/LongPaths.h"
#include "platform/OpenFaults.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

DIR* AsDir(void* stream) {
    return static_cast<DIR*>(stream);
}

} // namespace

int MakeFolder(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0 ? 0 : -1;
}

std::string CurrentFolderName() {
    char* name = getcwd(nullptr, 0); // as long as it needs to be
    if (name == nullptr) {
        return std::string();
    }
    std::string folder(name);
    std::free(name);
    return folder;
}

FolderReader::~FolderReader() {
    Close();
}

int FolderReader::Open(const std::string& folder) {
    Close();
    const std::string& name = folder.empty() ? std::string(".") : folder;
    error = OpenFault(OpenedKind::Folder, name);
    const int fd = error == 0 ? OpenAnyLength(name, O_RDONLY | O_DIRECTORY) : -1;
    if (fd >= 0) {
        stream = fdopendir(fd);
        if (stream == nullptr) {
            // fdopendir takes over the descriptor only when it succeeds.
            close(fd);
        }
    }
    if (error == 0 && stream == nullptr) {
        error = errno;
    }
    return stream != nullptr ? 0 : -1;
}

bool FolderReader::Next(std::string& name, EntryKind& kind) {
    if (stream == nullptr) {
        return false;
    }
    // readdir returns null both at the end and on an error; clearing errno first tells them apart.
    errno = 0;
    const dirent* entry = readdir(AsDir(stream));
    if (entry == nullptr) {
        error = errno; // 0 at the end of the folder
        return false;
    }
    name = entry->d_name;
    kind = KindOf(entry->d_name, entry->d_type);
    return true;
}

EntryKind FolderReader::KindOf(const char* name, unsigned char type) const {
    int folderFd = dirfd(AsDir(stream));
    struct stat info {};
    // Some file systems do not fill in the type, so it is asked for without following links.
    if (type == DT_UNKNOWN) {
        if (fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            return EntryKind::File;
        }
        type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
    }
    if (type == DT_DIR) {
        return EntryKind::Folder;
    }
    // This second look follows the link; a dangling one fails here and stays a File.
    if (type == DT_LNK && fstatat(folderFd, name, &info, 0) == 0 && S_ISDIR(info.st_mode)) {
        return EntryKind::FolderLink;
    }
    return EntryKind::File;
}

bool FolderReader::Failed() const {
    return error != 0 && error != ENOENT && error != ENOTDIR;
}

void FolderReader::Close() {
    // closedir also closes the descriptor under the stream. error is kept, so Failed still answers
    // after Close.
    if (stream != nullptr) {
        closedir(AsDir(stream));
        stream = nullptr;
    }
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
    // With no flags, "*" also matches names that start with a dot, and case counts.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}
