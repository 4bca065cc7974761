#pragma once
// Replaces a whole file so that it holds either its old content or the complete new one, never
// a part: the new content goes to a temporary file beside the target, and only after every byte
// was written (and, when asked, flushed to the disk) is it renamed over the target. A writer
// that is not committed removes its temporary file and leaves the target as it was.
#include "platform/Files.h"

#include <cstddef>
#include <string>

class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    // Creates the temporary file in the target's folder.
    FileCause Begin(const std::string& target);
    FileCause Write(const void* data, size_t count);
    // syncToDisk: also survive a power cut, not only a crash of the program.
    FileCause Commit(bool syncToDisk);

private:
    FileCause Fail(FileCause cause);
    void Discard();

    FileHandle file;
    std::string targetPath;
    std::string tempPath;
    std::string folder;
    FileCause failure = FileCause::None;
};
