#pragma once
// Reads the heads of many files ahead of the caller, many requests in flight at once, through the
// kernel's io_uring: one system call carries many requests, and a cold disk answers several
// requests faster than the same requests one after the other. The caller takes the heads in list
// order, whatever order they arrive in.
#include "platform/FilesCause.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

inline constexpr std::size_t kFileHeadCapacity = 128;

enum class FileHeadOutcome {
    NotOpened,  // missing, not a regular file, or refused by the system (cause says why)
    TooLarge,   // a regular file longer than the limit: its head is not read
    ReadFailed, // opened, but a read failed
    Read,       // the first bytes, up to the head size; fewer when the file is shorter
};

struct FileHead {
    FileHeadOutcome outcome = FileHeadOutcome::NotOpened;
    FileCause cause = FileCause::None; // why it was not opened or the read failed
    std::size_t size = 0;
    unsigned char bytes[kFileHeadCapacity] = {};
};

struct HeadReadRules {
    std::size_t headBytes = 0;  // at most kFileHeadCapacity
    long long maxFileBytes = 0; // longer files are not opened
};

// The path of file `index` as text (file names map to it losslessly); valid until the next call.
using HeadPathSource = std::function<std::u16string_view(int index)>;

class HeadReadAhead {
public:
    HeadReadAhead(HeadReadRules rules, int count, HeadPathSource paths);
    HeadReadAhead(const HeadReadAhead&) = delete;
    HeadReadAhead& operator=(const HeadReadAhead&) = delete;
    // Cancels the requests in flight, waits for all of them and closes every file they opened.
    ~HeadReadAhead();

    // False when the system offers no io_uring, or not every operation it needs, or the open-file
    // limit leaves no room for files in flight; the caller then reads each file itself.
    bool Start();
    // The head of file `index`, the one after the last taken, valid until the next call; null
    // when abort became non-zero before it arrived.
    const FileHead* Take(int index, const std::atomic<int>& abort);

private:
    class Ring;
    std::unique_ptr<Ring> ring;
};
