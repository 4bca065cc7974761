#pragma once
// The file class of the system: one binary file, opened, used and closed by its destructor on
// every path out of the operation that owns it. Failures leave a cause (GetCause) instead of
// throwing.
#include "platform/Files.h"

class CFileSP {
public:
    CFileSP() = default;
    CFileSP(const CFileSP&) = delete;
    CFileSP& operator=(const CFileSP&) = delete;
    virtual ~CFileSP() = default;

    // 0, or -1.
    int Open(const char16_t* path, FileOpenMode mode);
    // Opens an existing regular file for reading: its length in bytes, or -1.
    long long OpenForReading(const char16_t* path);
    bool IsOpen() const { return file.IsOpen(); }
    // The length in bytes, or -1.
    long long GetLength();
    // Reads up to count bytes: the number read (short only at the end of the file), or -1.
    long long Read(void* buffer, long long count);
    // Writes all count bytes: 0, or -1.
    int Write(const void* data, long long count);
    // Writes the text's 16-bit units as they are, without terminator: 0, or -1.
    int WriteText(const char16_t* text, int units);
    // The new position (the length), or -1.
    long long SeekToEnd();
    int Truncate(long long length);
    int Close();

    // The cause of the last failure (FileCause::None after success).
    FileCause GetCause() const { return cause; }

private:
    int Result(FileCause result);

    FileHandle file;
    FileCause cause = FileCause::None;
};

// The number recorded for a failure of the file class: causes 1 to 14 give 93 to 106, any other
// cause 107.
int FileErrorNumber(int cause);
