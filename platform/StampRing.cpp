#include "platform/StampRing.h"

#include <algorithm>
#include <liburing.h>
#include <sys/stat.h>

namespace {

// Lookups per submission: many per system call, a small fixed set of result buffers.
constexpr unsigned kBatch = 256;
constexpr unsigned kStampMask = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_INO;

bool RingCanStat(io_uring& ring) {
    io_uring_probe* probe = io_uring_get_probe_ring(&ring);
    const bool supported =
        probe != nullptr && io_uring_opcode_supported(probe, IORING_OP_STATX) != 0;
    io_uring_free_probe(probe);
    return supported;
}

long long Nanoseconds(const statx_timestamp& time) {
    return static_cast<long long>(time.tv_sec) * 1000000000LL +
           static_cast<long long>(time.tv_nsec);
}

// Only when the file system gave every part of the stamp.
bool HasStamp(const struct statx& status) {
    return (status.stx_mask & kStampMask) == kStampMask;
}

FoundStamp StampOf(const struct statx& status) {
    FoundStamp found;
    found.found = S_ISREG(status.stx_mode);
    found.stamp.size = static_cast<long long>(status.stx_size);
    found.stamp.modifiedNs = Nanoseconds(status.stx_mtime);
    found.stamp.changeNs = Nanoseconds(status.stx_ctime);
    found.stamp.fileId = static_cast<unsigned long long>(status.stx_ino);
    return found;
}

} // namespace

class StampRing::Ring {
public:
    // Also covers a ring that was set up but failed the statx check, as started is then already
    // true.
    ~Ring() {
        if (started) {
            io_uring_queue_exit(&ring);
        }
    }

    bool Start() {
        started = io_uring_queue_init(kBatch, &ring, 0) == 0;
        return started && RingCanStat(ring);
    }

    // Looks up names[from, from + count): the first half through the ring, whose workers may run
    // on another processor, the second half meanwhile on this thread.
    void ReadBatch(int folderFd, const std::vector<const char*>& names, size_t from, size_t count,
                   std::vector<FoundStamp>& stamps) {
        const size_t ringed = (count + 1) / 2;
        for (size_t i = 0; i < ringed; ++i) {
            io_uring_sqe* entry = io_uring_get_sqe(&ring);
            io_uring_prep_statx(entry, folderFd, names[from + i], 0, kStampMask, &results[i]);
            io_uring_sqe_set_data64(entry, i);
        }
        io_uring_submit(&ring);
        for (size_t i = from + ringed; i < from + count; ++i) {
            stamps[i] = ReadStampAt(folderFd, names[i]);
        }
        for (size_t done = 0; done < ringed;) {
            // Also hands over what the kernel did not take at once; a signal only ends a wait.
            io_uring_submit_and_wait(&ring, 1);
            io_uring_cqe* entry = nullptr;
            if (io_uring_peek_cqe(&ring, &entry) != 0) {
                continue;
            }
            const size_t i = io_uring_cqe_get_data64(entry);
            const int result = entry->res;
            io_uring_cqe_seen(&ring, entry);
            stamps[from + i] = result == 0 && HasStamp(results[i])
                                   ? StampOf(results[i])
                                   : ReadStampAt(folderFd, names[from + i]);
            ++done;
        }
    }

private:
    io_uring ring{};
    bool started = false;
    struct statx results[kBatch] = {};
};

StampRing::StampRing() = default;
StampRing::~StampRing() = default;

bool StampRing::Start() {
    ring = std::make_unique<Ring>();
    if (!ring->Start()) {
        ring.reset();
    }
    return ring != nullptr;
}

void StampRing::Read(int folderFd, const std::vector<const char*>& names,
                     std::vector<FoundStamp>& stamps) {
    stamps.assign(names.size(), FoundStamp());
    // 600 names make batches of 256, 256 and 88.
    for (size_t from = 0; from < names.size(); from += kBatch) {
        ring->ReadBatch(folderFd, names, from, std::min<size_t>(kBatch, names.size() - from),
                        stamps);
    }
}
