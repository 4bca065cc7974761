#include "support/HeapInUse.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' own allocator answers; its header is not installed with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

size_t HeapInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>

size_t HeapInUse() {
    return mallinfo2().uordblks;
}
#endif
