#pragma once
// Reads the head of one replay file into a CPrdInfo.
class CCharW;
class CPrdInfo;
struct FileHead;

// How a read of a replay's head ended.
enum class PrdRead {
    Replay,    // read and decoded
    NotReplay, // read and refused (too short, no replay, a bad date), or longer than any replay:
               // that holds for as long as the file stays as it is
    NotRead,   // not opened or not read now (gone, no access, too many open files, an I/O error,
               // not a regular file): that says nothing about what the file holds
};

// true on success. On failure info is unchanged and one line is appended to errors: a CR LF
// when errors is not empty, the path, then the reason. The file is opened only when it is a
// regular file, read for its head alone and closed before returning. A read error of the file
// class leaves its error number in path.lastError.
bool ReadPrdInfo(CCharW& path, CPrdInfo& info, CCharW& errors);
// ReadPrdInfo, telling how it ended.
PrdRead ReadPrdHead(CCharW& path, CPrdInfo& info, CCharW& errors);
// The same verdict, messages and error number for a head that was read ahead of time.
PrdRead TakePrdInfo(CCharW& path, const FileHead& head, CPrdInfo& info, CCharW& errors);
// The line ReadPrdInfo appends for a file that could not be opened.
void AppendCannotOpen(const CCharW& path, CCharW& errors);
