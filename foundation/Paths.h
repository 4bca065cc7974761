#pragma once
// Where things are: the program folder, and how names typed by the user become absolute paths.
// A relative name always means relative to the program folder; "/" separates folders.
#include <string>
#include <string_view>

class CCharW;

// The program folder, ending with "/".
void GetAppFolder(CCharW& out);
// out := the folder part of path, up to and including its last "/".
void GetFolderPart(CCharW& out, const char16_t* path);
// folder := up to and including the last "/"; name := the rest up to its last "."; ext := the
// rest from that "." on.
void SplitPath(CCharW& ext, CCharW& name, CCharW& folder, const char16_t* path);
// An absolute folder path ending with "/".
void ResolveFolderPath(CCharW& out, const char16_t* p);
// An absolute file path; ".txt" when the name has no extension.
void ResolveFilePath(CCharW& out, const char16_t* p);
// The settings file: program folder + program file name with the extension ".ini".
void GetIniPath(CCharW& out);
// Strips the program folder from the front of text.
void MakeAppRelative(CCharW& text);
// 1 for a root of the file system ("/"; a drive such as "C:/" on Windows); 0 for every other
// text.
int IsDriveRoot(const char16_t* text);

// The same in std::u16string, for the path code itself.
std::u16string AppFolderText();

struct PathPieces {
    std::u16string folder;
    std::u16string name;
    std::u16string ext;
};
PathPieces SplitPathPieces(std::u16string_view path);
