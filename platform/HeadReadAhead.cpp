#include "platform/HeadReadAhead.h"

#include "platform/FileNames.h"
#include "platform/LongPaths.h"
#include "platform/OpenFaults.h"
#include "platform/OpenFileRoom.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <liburing.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Files in flight at most: enough to keep a disk busy, few enough to stay a small fixed set of
// buffers.
constexpr int kLargestWindow = 64;
// Descriptors left to the rest of the process while files are in flight: the index and its log,
// the folder of the stamps, the window system's own files.
constexpr int kDescriptorReserve = 16;
constexpr int kOperations[] = {IORING_OP_OPENAT, IORING_OP_STATX, IORING_OP_READ, IORING_OP_CLOSE,
                               IORING_OP_ASYNC_CANCEL};
// How long a wait lasts before the abort flag is looked at again.
constexpr long long kAbortCheckNanoseconds = 50'000'000;
// Slot requests carry their slot number, 0 to 63, as user data, so these two values at the top of
// the range cannot collide with one.
constexpr uint64_t kCloseTag = ~uint64_t{0};
constexpr uint64_t kCancelTag = kCloseTag - 1;
// O_NONBLOCK keeps the opening of a named pipe without a writer from hanging; the stat step then
// rejects it as not regular.
constexpr int kFileOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

enum class Step { Open, Stat, Read, Done };

// The kernel works on path, status and head while a request is pending, so a slot must not move;
// the vector of slots gets its full size at construction and is never resized.
struct Slot {
    int index = -1;
    int fd = -1;
    Step step = Step::Done;
    struct statx status {};
    std::string path;
    FileHead head;
};

// Whether the kernel knows every operation the read-ahead sends: a ring can exist on a kernel
// that lacks some of them.
bool RingHasOperations(io_uring& ring) {
    io_uring_probe* probe = io_uring_get_probe_ring(&ring);
    bool all = probe != nullptr;
    for (const int operation : kOperations) {
        all = all && io_uring_opcode_supported(probe, operation) != 0;
    }
    io_uring_free_probe(probe);
    return all;
}

} // namespace

class HeadReadAhead::Ring {
public:
    Ring(HeadReadRules rules, int count, HeadPathSource paths)
        : rules(rules), count(count), paths(std::move(paths)) {}
    ~Ring();

    // The window is as wide as the open-file limit allows, less the ring's own descriptor.
    bool Start() {
        window = std::min(kLargestWindow, OpenFileRoom(kDescriptorReserve) - 1);
        if (window < 1) {
            return false;
        }
        // Each file has at most one request in flight, plus the closing of files already decided.
        started = io_uring_queue_init(static_cast<unsigned>(4 * window), &ring, 0) == 0;
        if (started && !RingHasOperations(ring)) {
            io_uring_queue_exit(&ring);
            started = false;
        }
        slots.resize(started ? static_cast<size_t>(window) : 0);
        return started;
    }
    const FileHead* Take(int index, const std::atomic<int>& abort);

private:
    io_uring_sqe* NextEntry();
    void Fill();
    void Open(Slot& slot, int index);
    void StatOpened(Slot& slot, int slotNumber);
    void ReadMore(Slot& slot, int slotNumber);
    void CloseFile(Slot& slot);
    void Finish(Slot& slot, FileHeadOutcome outcome);
    void Complete(const io_uring_cqe& entry);
    void Advance(Slot& slot, int slotNumber, int result);
    void AfterStat(Slot& slot, int slotNumber, int result);
    void AfterRead(Slot& slot, int slotNumber, int result);
    void WaitAndComplete();
    void CancelAndDrain();

    HeadReadRules rules;
    int count;
    HeadPathSource paths;
    std::vector<Slot> slots;
    int window = 0;
    io_uring ring{};
    bool started = false;
    // Set once, by the destructor's drain: from then on a file that gets an answer is finished
    // rather than taken a step further.
    bool draining = false;
    int nextToOpen = 0;
    int taken = 0;
    // Requests queued through NextEntry whose answer has not been handled; the drain ends when
    // this reaches zero.
    int inFlight = 0;
};

HeadReadAhead::Ring::~Ring() {
    if (!started) {
        return;
    }
    CancelAndDrain();
    io_uring_queue_exit(&ring);
}

// A full queue is submitted to make room. Each entry handed out is counted at once, so the caller
// must fill it in and let it be answered.
io_uring_sqe* HeadReadAhead::Ring::NextEntry() {
    io_uring_sqe* entry = io_uring_get_sqe(&ring);
    while (entry == nullptr) {
        io_uring_submit(&ring);
        entry = io_uring_get_sqe(&ring);
    }
    ++inFlight;
    return entry;
}

void HeadReadAhead::Ring::Fill() {
    // The window is topped up when half of it has been taken, so that one submission carries
    // many opening requests.
    if (nextToOpen - taken > window / 2) {
        return;
    }
    // The slot of `taken` is the caller's until the next Take, so the window ends before it.
    while (nextToOpen < count && nextToOpen < taken + window) {
        Open(slots[static_cast<size_t>(nextToOpen % window)], nextToOpen);
        ++nextToOpen;
    }
}

void HeadReadAhead::Ring::Open(Slot& slot, int index) {
    slot.index = index;
    slot.fd = -1;
    slot.step = Step::Open;
    slot.head.size = 0;
    slot.head.cause = FileCause::None;
    slot.path = TextToFileName(paths(index));
    const int slotNumber = index % window;
    if (const int fault = OpenFault(OpenedKind::File, slot.path); fault != 0) {
        Advance(slot, slotNumber, -fault);
        return;
    }
    if (slot.path.size() >= PATH_MAX) {
        // Too long for the ring to open: opened here, a folder at a time, and read as any other.
        const int fd = OpenAnyLength(slot.path, kFileOpenFlags);
        Advance(slot, slotNumber, fd >= 0 ? fd : -errno);
        return;
    }
    io_uring_sqe* entry = NextEntry();
    io_uring_prep_openat(entry, AT_FDCWD, slot.path.c_str(), kFileOpenFlags, 0);
    io_uring_sqe_set_data64(entry, static_cast<uint64_t>(slotNumber));
}

void HeadReadAhead::Ring::StatOpened(Slot& slot, int slotNumber) {
    slot.step = Step::Stat;
    io_uring_sqe* entry = NextEntry();
    // Asks about the open descriptor and not the path, so type and size belong to the very file
    // that will be read.
    io_uring_prep_statx(entry, slot.fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_SIZE, &slot.status);
    io_uring_sqe_set_data64(entry, static_cast<uint64_t>(slotNumber));
}

void HeadReadAhead::Ring::ReadMore(Slot& slot, int slotNumber) {
    slot.step = Step::Read;
    io_uring_sqe* entry = NextEntry();
    io_uring_prep_read(entry, slot.fd, slot.head.bytes + slot.head.size,
                       static_cast<unsigned>(rules.headBytes - slot.head.size), slot.head.size);
    io_uring_sqe_set_data64(entry, static_cast<uint64_t>(slotNumber));
}

void HeadReadAhead::Ring::CloseFile(Slot& slot) {
    if (slot.fd < 0) {
        return;
    }
    io_uring_sqe* entry = NextEntry();
    io_uring_prep_close(entry, slot.fd);
    // The close carries its own tag and the descriptor is forgotten here, so the slot can take a
    // new file before the close is answered, and a second call does nothing.
    io_uring_sqe_set_data64(entry, kCloseTag);
    slot.fd = -1;
}

void HeadReadAhead::Ring::Finish(Slot& slot, FileHeadOutcome outcome) {
    CloseFile(slot);
    slot.head.outcome = outcome;
    slot.step = Step::Done;
}

void HeadReadAhead::Ring::Complete(const io_uring_cqe& entry) {
    if (entry.user_data == kCancelTag) {
        return;
    }
    // The count drops before Advance, which may raise it again by queuing the file's next request.
    --inFlight;
    if (entry.user_data == kCloseTag) {
        return;
    }
    const int slotNumber = static_cast<int>(entry.user_data);
    Advance(slots[slotNumber], slotNumber, entry.res);
}

void HeadReadAhead::Ring::Advance(Slot& slot, int slotNumber, int result) {
    switch (slot.step) {
    case Step::Open:
        if (result < 0) {
            slot.head.cause = FileCauseFromErrno(-result);
            Finish(slot, FileHeadOutcome::NotOpened);
            return;
        }
        slot.fd = result;
        if (draining) {
            Finish(slot, FileHeadOutcome::NotOpened);
            return;
        }
        StatOpened(slot, slotNumber);
        return;
    case Step::Stat:
        AfterStat(slot, slotNumber, result);
        return;
    case Step::Read:
        AfterRead(slot, slotNumber, result);
        return;
    case Step::Done:
        return;
    }
}

// The same rule as opening a file for reading: a regular file within the size limit.
void HeadReadAhead::Ring::AfterStat(Slot& slot, int slotNumber, int result) {
    if (result < 0 || !S_ISREG(slot.status.stx_mode) || draining) {
        slot.head.cause = result < 0 ? FileCauseFromErrno(-result) : FileCause::InvalidFile;
        Finish(slot, FileHeadOutcome::NotOpened); // when draining, nobody takes it
        return;
    }
    if (static_cast<long long>(slot.status.stx_size) > rules.maxFileBytes) {
        Finish(slot, FileHeadOutcome::TooLarge);
        return;
    }
    ReadMore(slot, slotNumber);
}

// Reads until the head is full or the file ends, as the file class does.
void HeadReadAhead::Ring::AfterRead(Slot& slot, int slotNumber, int result) {
    if ((result == -EINTR || result == -EAGAIN) && !draining) {
        ReadMore(slot, slotNumber);
        return;
    }
    if (result < 0) {
        slot.head.cause = FileCauseFromErrno(-result);
        Finish(slot, FileHeadOutcome::ReadFailed);
        return;
    }
    // With headBytes 128, a first read of 100 bytes leads to a second one for 28 bytes at offset
    // 100. If that returns 0, the file has ended and the head is complete with size 100.
    slot.head.size += static_cast<std::size_t>(result);
    if (result > 0 && slot.head.size < rules.headBytes && !draining) {
        ReadMore(slot, slotNumber);
        return;
    }
    Finish(slot, FileHeadOutcome::Read);
}

// Sends what is queued, waits a short while for at least one answer and handles every answer.
void HeadReadAhead::Ring::WaitAndComplete() {
    __kernel_timespec timeout{0, kAbortCheckNanoseconds};
    io_uring_cqe* first = nullptr;
    io_uring_submit_and_wait_timeout(&ring, &first, 1, &timeout, nullptr);
    unsigned head = 0;
    unsigned seen = 0;
    io_uring_cqe* entry = nullptr;
    io_uring_for_each_cqe(&ring, head, entry) {
        Complete(*entry);
        ++seen;
    }
    io_uring_cq_advance(&ring, seen);
}

const FileHead* HeadReadAhead::Ring::Take(int index, const std::atomic<int>& abort) {
    taken = index;
    Fill();
    Slot& slot = slots[static_cast<size_t>(index % window)];
    while (slot.index != index || slot.step != Step::Done) {
        if (abort.load() != 0) {
            return nullptr;
        }
        WaitAndComplete();
    }
    return &slot.head;
}

void HeadReadAhead::Ring::CancelAndDrain() {
    draining = true;
    if (inFlight > 0) {
        // The cancel request bypasses NextEntry and is not counted, which is why Complete returns
        // on its tag before lowering the count.
        io_uring_sqe* entry = io_uring_get_sqe(&ring);
        if (entry == nullptr) {
            io_uring_submit(&ring);
            entry = io_uring_get_sqe(&ring);
        }
        io_uring_prep_cancel64(entry, 0, IORING_ASYNC_CANCEL_ANY);
        io_uring_sqe_set_data64(entry, kCancelTag);
    }
    // The slots are freed after this, so no request that could still write into them may remain.
    while (inFlight > 0) {
        WaitAndComplete();
    }
}

HeadReadAhead::HeadReadAhead(HeadReadRules rules, int count, HeadPathSource paths)
    : ring(std::make_unique<Ring>(rules, count, std::move(paths))) {}

// Defined here because destroying the unique_ptr needs the complete Ring type.
HeadReadAhead::~HeadReadAhead() = default;

bool HeadReadAhead::Start() {
    return ring->Start();
}

const FileHead* HeadReadAhead::Take(int index, const std::atomic<int>& abort) {
    return ring->Take(index, abort);
}
