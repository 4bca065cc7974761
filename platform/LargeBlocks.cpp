#include "platform/LargeBlocks.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

void LargeBlockRelease::operator()(void* block) const {
    std::free(block);
}

void* AllocateLargeBlock(std::size_t bytes) {
    const bool wholeHugePages = bytes != 0 && bytes % kHugePageBytes == 0;
    void* block = wholeHugePages ? std::aligned_alloc(kHugePageBytes, bytes)
                                 : std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    if (wholeHugePages) {
        // Only advice: where huge pages are off or scarce the block still works with small ones.
        madvise(block, bytes, MADV_HUGEPAGE);
    }
    return block;
}
