#pragma once
// Memory for long-lived blocks that are filled once from start to end (the texts of long lists).
// Filling tens of megabytes 4 KiB page by page costs one page fault per page, which on a virtual
// machine is slower than the copy itself; blocks of whole huge pages are handed to the kernel as
// huge-page candidates instead.
#include <cstddef>
#include <memory>

struct LargeBlockRelease {
    void operator()(void* block) const;
};

template <typename T> using LargeBlock = std::unique_ptr<T[], LargeBlockRelease>;

// Size in bytes of a huge page; blocks of a multiple of it are advised as huge-page candidates.
constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Uninitialised memory; throws std::bad_alloc, as new does, when the memory is exhausted.
void* AllocateLargeBlock(std::size_t bytes);

// Room for count objects of a trivial type, uninitialised.
template <typename T> LargeBlock<T> MakeLargeBlock(std::size_t count) {
    return LargeBlock<T>(static_cast<T*>(AllocateLargeBlock(count * sizeof(T))));
}
