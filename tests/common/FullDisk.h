#pragma once
// Makes every write beyond the given file size fail, as a full disk does, while the object
// lives. Unlike permissions it also works for root, which CI runs as.
#include <sys/resource.h>

class FullDisk {
public:
    explicit FullDisk(rlim_t bytesAllowed);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit saved{};
    void (*savedHandler)(int) = nullptr;
};
