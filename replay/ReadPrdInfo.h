#pragma once
// Reads the head of one replay file into a CPrdInfo.
class CCharW;
class CPrdInfo;
struct FileHead;

// true on success. On failure info is unchanged and one line is appended to errors: a CR LF
// when errors is not empty, the path, then the reason. The file is opened only when it is a
// regular file, read for its head alone and closed before returning. A read error of the file
// class leaves its error number in path.lastError.
bool ReadPrdInfo(CCharW& path, CPrdInfo& info, CCharW& errors);
// The same verdict, messages and error number for a head that was read ahead of time.
bool TakePrdInfo(CCharW& path, const FileHead& head, CPrdInfo& info, CCharW& errors);
