/*
 * Runs file operations on a FileHandle and translates their outcome for callers that expect 0 or a
 * value on success and -1 on failure. The operations hand the handle's cause to Result, which
 * stores it for GetCause; FileErrorNumber turns a cause into a number to record.
 */
#include "foundation/CFileSP.h"

#include "platform/FileNames.h"

namespace {

constexpr int kFirstCause = 1;
constexpr int kLastCause = 14;
// Fourteen causes from 93 on end at 106, so the number for other causes has to lie outside that
// range.
constexpr int kFirstNumber = 93;
constexpr int kOtherNumber = 107;

} // namespace

// Success overwrites the cause too, so it must be read before the next operation, Close included.
int CFileSP::Result(FileCause result) {
    cause = result;
    return result == FileCause::None ? 0 : -1;
}

int CFileSP::Open(const char16_t* path, FileOpenMode mode) {
    return Result(file.Open(TextToFileName(path), mode));
}

long long CFileSP::OpenForReading(const char16_t* path) {
    long long length = -1;
    return Result(file.OpenForReading(TextToFileName(path), length)) == 0 ? length : -1;
}

long long CFileSP::GetLength() {
    long long length = -1;
    return Result(file.GetLength(length)) == 0 ? length : -1;
}

long long CFileSP::Read(void* buffer, long long count) {
    size_t got = 0;
    // The sign is tested before the cast, which would turn a negative count into a huge size.
    if (count < 0 || Result(file.Read(buffer, static_cast<size_t>(count), got)) != 0) {
        return -1;
    }
    return static_cast<long long>(got);
}

int CFileSP::Write(const void* data, long long count) {
    if (count < 0) {
        return Result(FileCause::Generic);
    }
    return Result(file.Write(data, static_cast<size_t>(count)));
}

int CFileSP::WriteText(const char16_t* text, int units) {
    // Widened before multiplying, so large unit counts don't overflow an int.
    return Write(text, static_cast<long long>(units) * static_cast<long long>(sizeof(char16_t)));
}

long long CFileSP::SeekToEnd() {
    long long position = -1;
    return Result(file.SeekToEnd(position)) == 0 ? position : -1;
}

int CFileSP::Truncate(long long length) {
    return Result(file.Truncate(length));
}

int CFileSP::Close() {
    return Result(file.Close());
}

int FileErrorNumber(int cause) {
    if (cause < kFirstCause || cause > kLastCause) {
        return kOtherNumber;
    }
    return kFirstNumber + cause - kFirstCause;
}
