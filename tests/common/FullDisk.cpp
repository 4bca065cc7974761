#include "common/FullDisk.h"

#include <csignal>

FullDisk::FullDisk(rlim_t bytesAllowed) {
    // Ignored, so that the write fails with EFBIG instead of the signal ending the process.
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = bytesAllowed;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
}
