/*
 * Opens files for reading, writing and appending, and turns a failure into -1 plus a reason in
 * status. OpenWrite first lets ApplyCollisionPolicy settle the name, which may change path, so the
 * caller finds the name really used there.
 */
#include "foundation/FileOpen.h"

#include "foundation/CCharW.h"
#include "foundation/CFileSP.h"
#include "foundation/Paths.h"
#include "platform/FileNames.h"
#include "platform/FilesEntry.h"
#include "platform/Utf8.h"

#include <string>

namespace {

int Fail(int32_t& status, FileStatus why) {
    status = why;
    return -1;
}

std::u16string NumberedName(const PathPieces& pieces, int n) {
    return pieces.folder + pieces.name + u"(" + Utf8ToUtf16(std::to_string(n)) + u")" + pieces.ext;
}

} // namespace

bool FileExists(const char16_t* path) {
    return EntryExists(TextToFileName(path));
}

long long OpenRead(CFileSP& file, const char16_t* path, int32_t& status) {
    const long long length = file.OpenForReading(path);
    if (length < 0) {
        return Fail(status, FileStatusOpenFailed);
    }
    if (length > kMaxReadBytes) {
        // Closed here so that a refused file is not left open; a length of exactly kMaxReadBytes
        // still passes.
        file.Close();
        return Fail(status, FileStatusTooLarge);
    }
    status = FileStatusOk;
    return length;
}

int ApplyCollisionPolicy(CCharW& path, CollisionPolicy policy, int32_t& status) {
    // status is left alone on success; OpenWrite sets it once the file is open.
    if (policy == CollisionPolicy::Overwrite || !FileExists(path.GetText())) {
        return 0;
    }
    if (policy == CollisionPolicy::Refuse) {
        return Fail(status, FileStatusExists);
    }
    PathPieces pieces = SplitPathPieces(path.GetText());
    std::u16string candidate;
    int n = 1;
    do {
        // Built from the original pieces each time, so a(1).txt being taken leads to a(2).txt and
        // not to a(1)(2).txt.
        candidate = NumberedName(pieces, n++);
    } while (FileExists(candidate.c_str()));
    path.SetText(candidate.c_str());
    return 0;
}

int OpenWrite(CFileSP& file, CCharW& path, CollisionPolicy policy, int32_t& status) {
    if (ApplyCollisionPolicy(path, policy, status) != 0) {
        return -1;
    }
    if (file.Open(path.GetText(), FileOpenMode::WriteTruncate) != 0) {
        return Fail(status, FileStatusOpenFailed);
    }
    status = FileStatusOk;
    return 0;
}

int OpenAppend(CFileSP& file, const char16_t* path, int32_t& status) {
    if (file.Open(path, FileOpenMode::ReadWriteKeep) != 0 || file.SeekToEnd() < 0) {
        // Also reached when the open worked but the move to the end failed, so the file must be
        // closed.
        file.Close();
        return Fail(status, FileStatusOpenFailed);
    }
    status = FileStatusOk;
    return 0;
}
