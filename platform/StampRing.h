#pragma once
// Reads the stamps of many files of one folder through the kernel's io_uring: one system call
// carries a whole batch of lookups, which matters where each call is expensive.
#include "platform/FileStamp.h"

#include <memory>
#include <vector>

class StampRing {
public:
    StampRing();
    StampRing(const StampRing&) = delete;
    StampRing& operator=(const StampRing&) = delete;
    ~StampRing();

    // False when the system offers no io_uring or cannot look up stamps through it.
    bool Start();
    // Only once Start answered true: the stamps of names (file names in the folder open as
    // folderFd), in their order. A lookup that fails in the ring, or answers without every part of
    // the stamp, is made once more directly, so only the file system decides.
    void Read(int folderFd, const std::vector<const char*>& names, std::vector<FoundStamp>& stamps);

private:
    class Ring;
    std::unique_ptr<Ring> ring;
};
