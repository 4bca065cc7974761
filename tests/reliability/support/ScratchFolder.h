#pragma once
// A fresh folder for one test (in TMPDIR, else /dev/shm or /tmp), removed with everything in it
// (links are removed, not followed).
#include <string>
#include <vector>

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The folder's absolute path, without a trailing slash.
    const std::string& Path() const { return root; }
    std::string PathOf(const std::string& relative) const { return root + "/" + relative; }
    // The names in the folder (one level), sorted.
    std::vector<std::string> Entries() const;

private:
    std::string root;
};

void WriteFileBytes(const std::string& path, const std::string& bytes);
std::string ReadFileBytes(const std::string& path);
