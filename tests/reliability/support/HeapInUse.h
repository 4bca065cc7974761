#pragma once
// Bytes of heap the process holds right now (live allocations, not freed ones that a sanitizer
// keeps in quarantine), so memory growth can be measured in any build.
#include <cstddef>

size_t HeapInUse();
