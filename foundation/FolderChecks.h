#pragma once
// Probing and creating folders, level by level.

// 0 when text names an existing folder (or is the root), 1 an existing file, -1 nothing.
int CheckPath(const char16_t* text);
// Creates one folder: 0, or -1 (also when it exists already).
int CreateFolder(const char16_t* text);
// Creates the folder and every missing parent: 0, or -1.
int CreateFolderChain(const char16_t* text);
// 0 when the folder exists; otherwise the result of CreateFolderChain.
int EnsureFolder(const char16_t* text);
