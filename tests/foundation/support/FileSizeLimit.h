#pragma once
// Makes every write beyond the given file size fail (EFBIG), as a full disk would, for the life
// of the object. Works for root too, unlike permissions.
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit saved{};
    void (*savedHandler)(int) = nullptr;
};
