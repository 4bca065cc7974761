/*
 * Opening for both reading and writing keeps the bytes outside the overwritten range and creates
 * no missing file.
 */
#include "support/IndexDamage.h"

#include <fstream>

void OverwriteBytes(const std::string& path, long offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file << bytes;
}

void DamagePage(const std::string& path, int page) {
    // Page 1 starts at offset 0 and page 3 at 8192.
    OverwriteBytes(path, (page - 1) * kIndexPageSize, std::string(kIndexPageSize, '\xFF'));
}
