#pragma once
// Whole text files (UTF-16 little-endian with the byte-order mark FF FE), appended text, and
// lists read back line by line. Whole-file saves replace the target only once every byte is on
// the disk, so a failed save leaves the old file as it was.
#include "foundation/FileOpen.h"

class CCharW;
class CCharArrayW;

// Writes text as a new file: 0, or -1. The status goes to text.lastError; path is updated to
// the name actually written (policy Number).
int SaveText(CCharW& text, CCharW& path, CollisionPolicy policy);
// Reads a whole file into text (a leading byte-order mark dropped): the length in bytes, or -1
// with the status in text.lastError (text unchanged when the file could not be opened, empty
// when reading it failed).
long long LoadText(CCharW& text, const char16_t* path);
// Appends the text's units to path (created when missing, never with a mark): 1, or 0. A failed
// append cuts the file back to its length before it.
int AppendText(const CCharW& text, const char16_t* path);
// Saves the list's items, each followed by CR LF, as SaveText does.
int SaveLines(const CCharArrayW& list, CCharW& path, CollisionPolicy policy);
// Replaces the list by the non-empty CR LF separated lines of the file that name resolves to
// (ResolveFilePath): 0 when the list is not empty afterwards, else -1 (list unchanged when the
// file cannot be read).
int LoadLines(CCharArrayW& list, const char16_t* name);
