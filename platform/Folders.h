#pragma once
// Folders: creating one, reading a folder's entries in the order the file system returns them,
// and the current folder.
#include <string>

// Creates one folder (its parent must exist): 0, or -1.
int MakeFolder(const std::string& path);
// The process's current folder, of any length; empty when it cannot be read (removed, or a
// folder above it refuses access).
std::string CurrentFolderName();

enum class EntryKind {
    File,       // anything that is not a folder, including a link to a file or a dangling link
    Folder,     // a real folder
    FolderLink, // a symbolic link to a folder: a folder, but never to be descended into
};

class FolderReader {
public:
    FolderReader() = default;
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;
    ~FolderReader();

    // Opens the folder (an empty text means the current folder): 0, or -1.
    int Open(const std::string& folder);
    // The next entry, "." and ".." included; false at the end, or when the folder could not be
    // read on.
    bool Next(std::string& name, EntryKind& kind);
    // Whether the last Open or Next failed for another reason than the folder not being there
    // (no access, too many open files, an I/O error): entries may be there that were not seen.
    bool Failed() const;
    void Close();

private:
    EntryKind KindOf(const char* name, unsigned char type) const;

    void* stream = nullptr;
    int error = 0; // of the last failed Open or Next
};

// Whether name matches a wildcard pattern such as "*" or "*.prd".
bool MatchesPattern(const std::string& pattern, const std::string& name);
