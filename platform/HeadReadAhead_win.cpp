// Windows has no io_uring: a few threads read the heads ahead of the caller instead, each with
// one file open at a time, while the caller takes them in list order. A cold disk then answers
// several requests at once, as with the ring.
#include "platform/HeadReadAhead.h"

#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/OpenFileRoom.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Files decided or in work ahead of the caller.
constexpr int kWindow = 64;
constexpr int kReaders = 4;
// Files left to the rest of the process while the readers have theirs open: the index and its
// log, the folder of the stamps, the window system's own files.
constexpr int kDescriptorReserve = 16;
// How long a wait lasts before the abort flag is looked at again.
constexpr auto kAbortCheck = std::chrono::milliseconds(50);

struct Slot {
    int index = -1;
    bool done = false;
    bool outOfMemory = false; // while its head was read
    std::string path;
    FileHead head;
};

// The same rule as reading one file in the caller's loop.
void ReadHead(const std::string& path, const HeadReadRules& rules, FileHead& head) {
    head = FileHead();
    FileHandle file;
    long long length = 0;
    const FileCause opened = file.OpenForReading(path, length);
    if (opened != FileCause::None) {
        head.outcome = FileHeadOutcome::NotOpened;
        head.cause = opened;
        return;
    }
    if (length > rules.maxFileBytes) {
        head.outcome = FileHeadOutcome::TooLarge;
        return;
    }
    size_t got = 0;
    const FileCause cause = file.Read(head.bytes, rules.headBytes, got);
    if (cause != FileCause::None) {
        head.outcome = FileHeadOutcome::ReadFailed;
        head.cause = cause;
        return;
    }
    head.outcome = FileHeadOutcome::Read;
    head.size = got;
}

} // namespace

class HeadReadAhead::Ring {
public:
    Ring(HeadReadRules rules, int count, HeadPathSource paths)
        : rules(rules), count(count), paths(std::move(paths)), slots(kWindow) {}
    ~Ring();

    bool Start();
    const FileHead* Take(int index, const std::atomic<int>& abort);

private:
    void Fill();
    void Work();

    HeadReadRules rules;
    int count;
    HeadPathSource paths;
    std::vector<Slot> slots;
    std::vector<std::thread> readers;
    std::mutex lock;
    std::condition_variable queued;
    std::condition_variable finished;
    std::deque<int> waiting; // slot numbers, in list order
    bool stopping = false;
    int nextToQueue = 0;
    int taken = 0;
    bool graceUsed = false;
};

HeadReadAhead::Ring::~Ring() {
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
        waiting.clear();
    }
    queued.notify_all();
    for (std::thread& reader : readers) {
        reader.join();
    }
}

// Each reader holds one file open at a time: as many readers as the open files left allow.
bool HeadReadAhead::Ring::Start() {
    const int readerCount = std::min(kReaders, OpenFileRoom(kDescriptorReserve));
    try {
        for (int i = 0; i < readerCount; ++i) {
            readers.emplace_back([this] { Work(); });
        }
    } catch (const std::system_error&) {
    }
    return !readers.empty();
}

// The paths are asked for on the caller's thread only: the source's text lives until its next
// call. The slot of `taken` is the caller's until the next Take, so the window ends before it.
void HeadReadAhead::Ring::Fill() {
    while (nextToQueue < count && nextToQueue < taken + kWindow) {
        Slot& slot = slots[nextToQueue % kWindow];
        std::string path = TextToFileName(paths(nextToQueue));
        std::lock_guard<std::mutex> guard(lock);
        slot.index = nextToQueue;
        slot.done = false;
        slot.path = std::move(path);
        waiting.push_back(nextToQueue % kWindow);
        ++nextToQueue;
        queued.notify_one();
    }
}

void HeadReadAhead::Ring::Work() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        queued.wait(guard, [this] { return stopping || !waiting.empty(); });
        if (stopping) {
            return;
        }
        Slot& slot = slots[waiting.front()];
        waiting.pop_front();
        guard.unlock();
        // The slot's path stays as it is until the caller has taken the slot's head.
        FileHead head;
        bool outOfMemory = false;
        try {
            ReadHead(slot.path, rules, head);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
        guard.lock();
        slot.head = head;
        slot.outOfMemory = outOfMemory;
        slot.done = true;
        finished.notify_all();
    }
}

// After an abort no more heads are queued, and the head asked for next still gets one check
// interval to arrive: the threads may be a step behind the caller where a ring would already
// have it, and the files read before the abort should not depend on that.
const FileHead* HeadReadAhead::Ring::Take(int index, const std::atomic<int>& abort) {
    taken = index;
    if (abort.load() == 0) {
        Fill();
    }
    Slot& slot = slots[index % kWindow];
    std::unique_lock<std::mutex> guard(lock);
    while (slot.index != index || !slot.done) {
        if (abort.load() != 0) {
            if (graceUsed) {
                return nullptr;
            }
            graceUsed = true;
            finished.wait_for(guard, kAbortCheck,
                              [&slot, index] { return slot.index == index && slot.done; });
            continue;
        }
        finished.wait_for(guard, kAbortCheck);
    }
    // Where the memory ran out matters not: the caller learns it as if it had read the file.
    if (slot.outOfMemory) {
        throw std::bad_alloc();
    }
    return &slot.head;
}

HeadReadAhead::HeadReadAhead(HeadReadRules rules, int count, HeadPathSource paths)
    : ring(std::make_unique<Ring>(rules, count, std::move(paths))) {}

HeadReadAhead::~HeadReadAhead() = default;

bool HeadReadAhead::Start() {
    return ring->Start();
}

const FileHead* HeadReadAhead::Take(int index, const std::atomic<int>& abort) {
    return ring->Take(index, abort);
}
