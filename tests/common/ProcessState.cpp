/*
 * Counts open descriptors by listing /proc/self/fd, and raises SIGINT in the calling thread.
 */
#include "common/ProcessState.h"

#include <csignal>
#include <filesystem>

int CountOpenObjects() {
    int count = 0;
    // The descriptor that reads this listing is itself counted, by the same amount each time.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

void SendInterrupt() {
    std::raise(SIGINT);
}
