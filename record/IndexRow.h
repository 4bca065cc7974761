#pragma once
// One row of the index as the scan writes it and every reader reads it, and the checks that tell
// a row as it was written from one that damage changed. A row carries two: one over its stamp,
// which the scan believes, one over its head, which the tables believe, so each reader reads and
// checks only what it uses. Both cover the key.
#include "platform/FileStamp.h"

#include <cstdint>
#include <string_view>

// What a row holds of its file's head: empty texts and no games for a file that is not a
// readable replay.
struct IndexRowHead {
    bool readable = false;
    std::string_view played; // these three UTF-8
    std::string_view name1;
    std::string_view name2;
    int64_t games1 = 0;
    int64_t games2 = 0;
};

struct IndexRow {
    std::string_view key;
    FileStamp stamp;
    IndexRowHead head;
};

// Checksums of the key and the stamp, and of the key and the head: a changed byte in any of them
// changes the check.
uint64_t StampCheck(std::string_view key, const FileStamp& stamp);
uint64_t HeadCheck(std::string_view key, const IndexRowHead& head);

// The rows of a set, by their head checks, told apart from any other set without regard to order:
// the rows a query read and the rows a scan left compare equal only when they are the same rows.
struct RowSetDigest {
    int64_t rows = 0;
    uint64_t checks = 0; // the sum of the rows' checks, wrapping

    void Add(uint64_t check) {
        ++rows;
        checks += check;
    }
    void Remove(uint64_t check) {
        --rows;
        checks -= check;
    }
    bool operator==(const RowSetDigest&) const = default;
};
