#pragma once
// The size arithmetic of the text list, in 64 bits: a detail run of a long simulation passes
// 2^31 characters, which 32-bit counters would wrap.
#include <cstdint>

// The capacity after a full list grows: (growth base + old capacity) × 2.
int64_t GrownCapacity(int64_t growthBase, int64_t capacity);

// The length of the text that joins count items of totalLength units in all, each followed by
// perItem units; throws std::bad_alloc, as running out of memory does, when no text can be that
// long.
int JoinedLength(int64_t totalLength, int64_t count, int64_t perItem);
