#pragma once
// A fresh folder for one test, removed with everything in it at the end (links are removed, not
// followed). Every path it gives is absolute and joins names with one "/".
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The folder's path, without a trailing "/".
    const std::string& Path() const { return root; }
    // Path() + "/" + relative.
    std::string PathOf(const std::string& relative) const { return root + "/" + relative; }
    // PathOf(relative), after creating the parent folders of relative.
    std::string Make(const std::string& relative) const;
    // Whether the name exists (a dangling link counts).
    bool Exists(const std::string& relative) const;
    // The names in a folder inside (one level), sorted.
    std::vector<std::string> Entries(const std::string& relative = "") const;

private:
    std::string root;
};
