#pragma once
// What tells a cache whether a file changed. Size and modification time alone miss a rewrite
// that keeps both (a copy that keeps times, a restored time, a file system counting in 2 s), so
// the stamp also holds what no tool can set back: the time the system last changed the file, and
// the file's own number, which a file put in its place does not share.
#include <memory>
#include <string>
#include <vector>

struct FileStamp {
    long long size = 0;
    long long modifiedNs = 0;      // nanoseconds since 1970-01-01 UTC
    long long changeNs = 0;        // when its data or attributes last changed, as modifiedNs
    unsigned long long fileId = 0; // its number on its volume

    bool operator==(const FileStamp&) const = default;
};

// A file's stamp; found is false when nothing is there or it is not a regular file.
struct FoundStamp {
    FileStamp stamp;
    bool found = false;
    // Not found because the lookup failed (no access, an I/O error, no memory): whether a file
    // is there is not known.
    bool failed = false;
};

// The stamp of the file name in the folder open as folderFd, following symbolic links.
FoundStamp ReadStampAt(int folderFd, const char* name);

class StampRing;

// How StampFolder::ReadMany looks stamps up: many per system call where the system has a ring
// for it, or one call per file (what the ring falls back to).
enum class StampLookups { Batched, OneByOne };

// A folder held open so that the stamps of its files are read by name alone: the system then
// looks up one name per file instead of walking the whole path each time.
class StampFolder {
public:
    explicit StampFolder(StampLookups lookups = StampLookups::Batched);
    StampFolder(const StampFolder&) = delete;
    StampFolder& operator=(const StampFolder&) = delete;
    ~StampFolder();

    // Opens the folder (closing the one held before): 0, or the errno of the failure.
    int Open(const std::string& folder);
    // The stamp of the file name in the open folder. Follows symbolic links. false when nothing
    // is there, it is not a regular file, or no folder is open.
    bool Read(const std::string& name, FileStamp& stamp) const;
    // The stamps of many files of the open folder, in the order of names, as Read gives them;
    // many lookups share one system call where the system allows it.
    void ReadMany(const std::vector<const char*>& names, std::vector<FoundStamp>& stamps);
    void Close();

private:
    int folderFd = -1;
    std::unique_ptr<StampRing> ring; // made at the first ReadMany; null when there is none
    StampLookups lookups;
    bool ringTried = false;
};
