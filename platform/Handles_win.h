#pragma once
// Windows only: a handle kept where the seams keep a descriptor (an int). Only the low 32 bits of
// a kernel handle are significant, as Windows promises for 32-bit interoperability, so an int
// holds one unchanged, and -1 is INVALID_HANDLE_VALUE in both. The C runtime's descriptors would
// do the same through a table of 2048, the one open-file limit the program could then meet.
#include <windows.h>

inline HANDLE HandleOfDescriptor(int descriptor) {
    return LongToHandle(descriptor);
}

inline int DescriptorOfHandle(HANDLE handle) {
    return HandleToLong(handle);
}
