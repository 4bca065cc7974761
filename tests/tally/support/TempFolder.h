#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <string>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The folder's path, without a trailing "/".
    const std::string& Path() const { return path; }
    // path + "/" + relative, creating the parent folders of relative.
    std::string Make(const std::string& relative) const;

private:
    std::string path;
};

// Reads a whole file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// The bytes of a UTF-16LE file: FF FE, then the units low byte first.
std::string Utf16LeFile(const std::u16string& text);
