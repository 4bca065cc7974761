#pragma once
// The folder search that feeds the replay tally and the folder listing.
#include <atomic>
#include <mutex>
#include <string>

class CCharArrayW;
class CLogPane;

// What a search adds to the list.
enum class SearchCollect : int {
    FileNames = 0,   // each matching file: its name
    FilePaths = 1,   // each matching file: search folder + "/" + name
    FolderNames = 2, // each subfolder: its name
    FolderPaths = 3, // each subfolder: search folder + "/" + name
};

// Adds what it finds to list: 0 when it added at least one item (this folder and its subfolders
// together), -1 when it added none or the depth limit stopped it, -2 when the abort flag (1)
// stopped it; items added before an abort stay in the list. A folder's own entries come before
// those of its subfolders. Symbolic links to folders are never descended into.
// abort, window, lock, suffix and firstFlag may be null; maxDepth 0 means no limit.
// A folder that cannot be opened or read (no access, too many open files, an I/O error) counts
// as empty, unless unreadable is given: the search then stops there with -3 and puts the
// folder's path into unreadable, since a list without that folder's files would pass for whole.
int FindFiles(CCharArrayW& list, const char16_t* folder, const char16_t* pattern, int recursive,
              SearchCollect collect, const std::atomic<int>* abort, CLogPane* window,
              std::mutex* lock, const char16_t* suffix, int depth, int maxDepth, int* firstFlag,
              std::u16string* unreadable = nullptr);

// Writes "ファイルの検索中：<count>" for counts of 40 and more that are multiples of 10: on a new
// line the first time (firstFlag given and 0, then set to 1), else replacing the last line.
void ShowSearchProgress(int count, CLogPane* window, std::mutex* lock, int* firstFlag);
