#pragma once
// Size and modification time of a file: what tells a cache whether the file changed.
#include <string>

struct FileStamp {
    long long size = 0;
    long long modifiedNs = 0; // nanoseconds since 1970-01-01 UTC
};

// Follows symbolic links. false when nothing is there or it is not a regular file.
bool ReadFileStamp(const std::string& path, FileStamp& stamp);
