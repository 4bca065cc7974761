/*
 * Writes new content to a temporary file and renames it over the target. The calls run Begin,
 * Write as often as needed, then Commit; a failure passes through Fail, which removes the
 * temporary file and makes later writes and commits answer the same cause until the next Begin. A
 * non-empty tempPath marks a file still to be removed.
 */
#include "platform/FilesAtomic.h"

#include "platform/FilesEntry.h"

#include <atomic>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // The slash is kept so that a name can be appended: "a/b.txt" gives "a/", and "b.txt" gives an
    // empty folder, meaning the current directory.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Short, so that it fits the folder whatever the length of the target's own name.
std::string TempName(const std::string& folder) {
    // The process id separates running programs, and the atomic counter separates writers and
    // threads within one.
    static std::atomic<unsigned> counter{0};
    return folder + ".quorvane-" + std::to_string(getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}

} // namespace

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

FileCause AtomicFileWriter::Begin(const std::string& target) {
    Discard();
    targetPath = target;
    folder = FolderOf(target);
    failure = FileCause::None;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = TempName(folder);
        FileCause cause = file.Open(candidate, FileOpenMode::CreateNew);
        if (cause == FileCause::None) {
            tempPath = candidate;
            file.CopyPermissionsFrom(targetPath);
            return cause;
        }
        // A taken name reaches us only as Generic, so the entry itself is looked up. If it exists,
        // the next counter value is tried; otherwise another name would not help.
        if (!EntryExists(candidate)) {
            return Fail(cause);
        }
    }
    return Fail(FileCause::Generic);
}

FileCause AtomicFileWriter::Write(const void* data, size_t count) {
    if (failure != FileCause::None || !file.IsOpen()) {
        return Fail(failure == FileCause::None ? FileCause::Generic : failure);
    }
    FileCause cause = file.Write(data, count);
    return cause == FileCause::None ? cause : Fail(cause);
}

FileCause AtomicFileWriter::Commit(bool syncToDisk) {
    if (failure != FileCause::None || !file.IsOpen()) {
        return Fail(failure == FileCause::None ? FileCause::Generic : failure);
    }
    // Must come before the rename, or a power cut could leave the target's name on incomplete
    // content.
    FileCause cause = syncToDisk ? file.Sync() : FileCause::None;
    FileCause closed = file.Close();
    // A failed sync keeps its own cause; the file is closed either way.
    if (cause == FileCause::None) {
        cause = closed;
    }
    if (cause == FileCause::None) {
        cause = RenameEntry(tempPath, targetPath);
    }
    if (cause != FileCause::None) {
        return Fail(cause);
    }
    // The temporary name is gone after the rename, so Discard must not try to remove it.
    tempPath.clear();
    // The rename is a change to the folder, which syncing the file does not cover.
    if (syncToDisk) {
        SyncFolder(folder);
    }
    return FileCause::None;
}

FileCause AtomicFileWriter::Fail(FileCause cause) {
    failure = cause;
    Discard();
    return cause;
}

void AtomicFileWriter::Discard() {
    file.Close();
    if (!tempPath.empty()) {
        RemoveEntry(tempPath);
        tempPath.clear();
    }
}
