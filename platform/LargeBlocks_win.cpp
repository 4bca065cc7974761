// Windows gives large pages only to accounts with a special privilege, so large blocks are plain
// heap blocks here.
#include "platform/LargeBlocks.h"

#include <cstdlib>
#include <new>

void LargeBlockRelease::operator()(void* block) const {
    std::free(block);
}

void* AllocateLargeBlock(std::size_t bytes) {
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}
