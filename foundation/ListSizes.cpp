#include "foundation/ListSizes.h"

#include <limits>
#include <new>

int64_t GrownCapacity(int64_t growthBase, int64_t capacity) {
    return (growthBase + capacity) * 2;
}

int JoinedLength(int64_t totalLength, int64_t count, int64_t perItem) {
    // A text keeps its length in an int and needs one more unit for its terminator.
    const int64_t joined = totalLength + count * perItem;
    if (joined >= std::numeric_limits<int>::max()) {
        throw std::bad_alloc();
    }
    return static_cast<int>(joined);
}
