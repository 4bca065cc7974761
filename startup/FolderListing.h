#pragma once
// The folder listing the command line can ask for: the stems of a folder's files, one a line,
// written to "Velmora.txt" in the program folder and opened with the desktop's text viewer.

class CCharW;

// Writes the listing of folder to "Velmora.txt" in the program folder; path := that file.
// 0, or -1 when it could not be written.
int WriteFolderListing(const char16_t* folder, CCharW& path);

// Writes the listing and opens the file; failures of either step are ignored.
void ListFolderToFileAndOpen(const char16_t* folder);
