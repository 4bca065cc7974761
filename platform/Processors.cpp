/*
 * Passes on the standard library's count of hardware threads as an int.
 */
#include "platform/Processors.h"

#include <thread>

int ProcessorCount() {
    return static_cast<int>(std::thread::hardware_concurrency());
}
