/*
 * Searches a folder, and on request the folders below it, and appends matching file or folder
 * names or paths to the caller's list, which is not emptied first. FindFiles packs the settings
 * shared by all levels into one SearchRequest; Search handles one folder and calls itself for the
 * next level. A folder is read to its end before its subfolders are entered, so its own matches
 * come first. The result is 0 when something was added, -1 when nothing was, -2 after an abort and
 * -3 for an unreadable folder.
 */
#include "foundation/FindFiles.h"

#include "foundation/CCharArrayW.h"
#include "foundation/LogPaneAppend.h"
#include "platform/FileNames.h"
#include "platform/Folders.h"
#include "platform/Utf8.h"

#include <string>
#include <vector>

namespace {

constexpr int kProgressMinimum = 40;
constexpr int kProgressStep = 10;
// Only the value 1 stops a search; any other value lets it go on.
constexpr int kAborted = 1;

enum class FolderRead { Read, Aborted, Unreadable };

struct SearchRequest {
    CCharArrayW& list;
    std::string pattern;
    int recursive;
    SearchCollect collect;
    const std::atomic<int>* abort;
    CLogPane* window;
    std::mutex* lock;
    std::u16string_view suffix;
    int maxDepth;
    std::u16string* unreadable;
};

// Case counts: "a.TXT" does not end in ".txt". The size test comes first because the subtraction
// would wrap for a name shorter than the suffix.
bool HasSuffix(std::u16string_view name, std::u16string_view suffix) {
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

void AddFile(const SearchRequest& request, const std::u16string& base, const std::u16string& name) {
    if (!HasSuffix(name, request.suffix)) {
        return;
    }
    if (request.collect == SearchCollect::FilePaths) {
        const std::u16string path = base + name;
        request.list.AddN(path.data(), static_cast<int>(path.size()));
    } else if (request.collect == SearchCollect::FileNames) {
        request.list.Add(name.c_str());
    }
}

void AddFolder(const SearchRequest& request, const std::u16string& base,
               const std::u16string& name) {
    if (request.collect == SearchCollect::FolderPaths) {
        request.list.Add((base + name).c_str());
    } else if (request.collect == SearchCollect::FolderNames) {
        request.list.Add(name.c_str());
    }
}

// Read, unless the reader failed and the caller asked to be told: the folder's path (without
// its "/") goes to the caller.
FolderRead UnlessTold(const SearchRequest& request, const FolderReader& reader,
                      const std::u16string& base) {
    if (request.unreadable == nullptr || !reader.Failed()) {
        return FolderRead::Read;
    }
    *request.unreadable = base.size() > 1 ? base.substr(0, base.size() - 1) : base;
    return FolderRead::Unreadable;
}

// Reads one folder's entries: Aborted when the abort flag stopped it, Unreadable when the
// folder could not be opened or read and the caller asked to be told.
FolderRead ReadFolder(const SearchRequest& request, const std::u16string& base, int* firstFlag,
                      std::vector<std::u16string>& subfolders) {
    FolderReader reader;
    if (reader.Open(TextToFileName(base)) != 0) {
        return UnlessTold(request, reader, base); // else a folder that cannot be read is empty
    }
    std::string entry;
    EntryKind kind = EntryKind::File;
    while (reader.Next(entry, kind)) {
        // Tested before each entry; what was listed up to then stays in the list.
        if (request.abort != nullptr && request.abort->load() == kAborted) {
            return FolderRead::Aborted;
        }
        if (request.abort != nullptr && request.window != nullptr) {
            ShowSearchProgress(request.list.GetCount(), request.window, request.lock, firstFlag);
        }
        // The pattern holds for folders too: a subfolder whose name does not match is neither
        // listed nor entered. Following "." or ".." would search the same folders again.
        if (!MatchesPattern(request.pattern, entry) || entry == "." || entry == "..") {
            continue;
        }
        std::u16string name = FileNameToText(entry);
        if (kind == EntryKind::File) {
            AddFile(request, base, name);
            continue;
        }
        AddFolder(request, base, name);
        if (request.recursive == 1 && kind == EntryKind::Folder) {
            subfolders.push_back(base + name);
        }
    }
    return UnlessTold(request, reader, base);
}

int Search(const SearchRequest& request, const std::u16string& folder, int depth, int* firstFlag) {
    // A maxDepth of 0 means no limit. Starting at depth 0 with maxDepth 2, the folder and its
    // direct subfolders are read, and anything deeper returns -1 unread.
    if (request.maxDepth != 0 && depth >= request.maxDepth) {
        return -1;
    }
    const int countBefore = request.list.GetCount();
    std::u16string base = folder;
    if (!base.empty() && base.back() != u'/') {
        base += u'/';
    }
    std::vector<std::u16string> subfolders;
    const FolderRead read = ReadFolder(request, base, firstFlag, subfolders);
    if (read != FolderRead::Read) {
        return read == FolderRead::Aborted ? -2 : -3;
    }
    for (const std::u16string& subfolder : subfolders) {
        // A subfolder without matches (-1) does not end the search, but -2 and -3 pass up through
        // every level at once.
        if (const int found = Search(request, subfolder, depth + 1, nullptr); found <= -2) {
            return found;
        }
    }
    return request.list.GetCount() != countBefore ? 0 : -1;
}

} // namespace

int FindFiles(CCharArrayW& list, const char16_t* folder, const char16_t* pattern, int recursive,
              SearchCollect collect, const std::atomic<int>* abort, CLogPane* window,
              std::mutex* lock, const char16_t* suffix, int depth, int maxDepth, int* firstFlag,
              std::u16string* unreadable) {
    SearchRequest request{list, TextToFileName(pattern), recursive, collect,   abort, window,
                          lock, suffix ? suffix : u"",   maxDepth,  unreadable};
    return Search(request, folder, depth, firstFlag);
}

void ShowSearchProgress(int count, CLogPane* window, std::mutex* lock, int* firstFlag) {
    // Reports at 40, 50, 60 and so on. The count is that of the whole list, including items it
    // held before the search.
    if (count < kProgressMinimum || count % kProgressStep != 0) {
        return;
    }
    std::u16string text = u"ファイルの検索中：" + Utf8ToUtf16(std::to_string(count));
    LogMode mode = ReplaceLine;
    // A flag of 0 means that no progress line exists yet: the first report adds one and sets the
    // flag, later ones overwrite it.
    if (firstFlag != nullptr && *firstFlag == 0) {
        mode = NewLine;
        *firstFlag = 1;
    }
    AppendLogLocked(window, lock, text.c_str(), mode);
}
