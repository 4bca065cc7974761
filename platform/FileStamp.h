#pragma once
// Size and modification time of a file: what tells a cache whether the file changed.
#include <string>

struct FileStamp {
    long long size = 0;
    long long modifiedNs = 0; // nanoseconds since 1970-01-01 UTC
};

// A folder held open so that the stamps of its files are read by name alone: the system then
// looks up one name per file instead of walking the whole path each time.
class StampFolder {
public:
    StampFolder() = default;
    StampFolder(const StampFolder&) = delete;
    StampFolder& operator=(const StampFolder&) = delete;
    ~StampFolder();

    // Opens the folder (closing the one held before): 0, or -1.
    int Open(const std::string& folder);
    // The stamp of the file name in the open folder. Follows symbolic links. false when nothing
    // is there, it is not a regular file, or no folder is open.
    bool Read(const std::string& name, FileStamp& stamp) const;
    void Close();

private:
    int folderFd = -1;
};
