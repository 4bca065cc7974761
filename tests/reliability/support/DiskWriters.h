#pragma once
// Every writer of whole or appended files, for the tests of a disk that fills up during a write.
#include <functional>
#include <string>
#include <vector>

// Bytes already on the disk before the failing write; larger than what the full disk lets a
// write add, so the failing write cannot be one that merely replaced less than it had.
extern const std::string kOldContent;

struct Writer {
    const char* name;
    // Writes to path on the full disk; true when the writer reported success.
    std::function<bool(const std::string& path)> write;
};

extern const std::vector<Writer> kWriters;

// The test name of a writer.
std::string WriterName(const Writer& writer);
