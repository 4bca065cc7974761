#pragma once
// Opening files for the text-file operations: open modes, the size limit for reading, the policy
// for names that already exist, and the status numbers left for the caller.
#include <cstdint>

class CCharW;
class CFileSP;

// What OpenWrite does when the target name exists.
enum class CollisionPolicy : int {
    Refuse = 0,    // fail with FileStatusExists
    Number = 1,    // take the first free name base(1).ext, base(2).ext, ...
    Overwrite = 2, // replace the file
};

enum FileStatus : int32_t {
    FileStatusOk = 0,
    FileStatusOpenFailed = 9,
    FileStatusTooLarge = 11,
    FileStatusExists = 21,
};

// Files longer than this are not read.
constexpr long long kMaxReadBytes = 262144000;

// Whether an entry of that name exists (a folder counts).
bool FileExists(const char16_t* path);
// Opens an existing regular file for reading: its length in bytes, or -1.
long long OpenRead(CFileSP& file, const char16_t* path, int32_t& status);
// Applies the collision policy to path (a numbered name is written back into path): 0, or -1
// with status FileStatusExists.
int ApplyCollisionPolicy(CCharW& path, CollisionPolicy policy, int32_t& status);
// Applies the policy, then opens path for writing (created or truncated): 0, or -1.
int OpenWrite(CFileSP& file, CCharW& path, CollisionPolicy policy, int32_t& status);
// Opens or creates path and moves to its end: 0, or -1.
int OpenAppend(CFileSP& file, const char16_t* path, int32_t& status);
