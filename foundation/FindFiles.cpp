/*
 * Walks a folder tree and adds names or paths to a list. ReadFolder handles the entries of one
 * folder and gathers its subfolders; Search then descends into these one by one, handing the same
 * SearchRequest down unchanged. The list is shared by the levels, and its growth tells whether
 * anything was found. An abort travels up as false from ReadFolder and as -2 through the Search
 * calls.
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
constexpr int kAborted = 1;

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
};

// Compares exactly, case included; an empty suffix fits every name, which is how a null suffix
// switches the filter off.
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

// Reads one folder's entries; returns false when the abort flag stopped it.
bool ReadFolder(const SearchRequest& request, const std::u16string& base, int* firstFlag,
                std::vector<std::u16string>& subfolders) {
    FolderReader reader;
    if (reader.Open(TextToFileName(base)) != 0) {
        return true; // a folder that cannot be read counts as empty
    }
    std::string entry;
    EntryKind kind = EntryKind::File;
    while (reader.Next(entry, kind)) {
        if (request.abort != nullptr && request.abort->load() == kAborted) {
            return false;
        }
        if (request.abort != nullptr && request.window != nullptr) {
            ShowSearchProgress(request.list.GetCount(), request.window, request.lock, firstFlag);
        }
        // The pattern holds for folders too: a subfolder whose name does not match is neither
        // listed nor entered. The dot entries are skipped because following them would lead back
        // into the same folder or its parent.
        if (!MatchesPattern(request.pattern, entry) || entry == "." || entry == "..") {
            continue;
        }
        std::u16string name = FileNameToText(entry);
        if (kind == EntryKind::File) {
            AddFile(request, base, name);
            continue;
        }
        AddFolder(request, base, name);
        // An entry that is neither File nor Folder is listed like a folder but not descended into.
        if (request.recursive == 1 && kind == EntryKind::Folder) {
            subfolders.push_back(base + name);
        }
    }
    return true;
}

int Search(const SearchRequest& request, const std::u16string& folder, int depth, int* firstFlag) {
    // With maxDepth 1 and a start at depth 0 only the first folder is read; its subfolders come in
    // at depth 1 and return -1.
    if (request.maxDepth != 0 && depth >= request.maxDepth) {
        return -1;
    }
    const int countBefore = request.list.GetCount();
    std::u16string base = folder;
    // An empty folder stays empty, as adding the slash would turn it into the root.
    if (!base.empty() && base.back() != u'/') {
        base += u'/';
    }
    std::vector<std::u16string> subfolders;
    if (!ReadFolder(request, base, firstFlag, subfolders)) {
        return -2;
    }
    for (const std::u16string& subfolder : subfolders) {
        // A -1 from a subfolder only means that it added nothing, so its siblings are still
        // searched.
        if (Search(request, subfolder, depth + 1, nullptr) == -2) {
            return -2;
        }
    }
    return request.list.GetCount() != countBefore ? 0 : -1;
}

} // namespace

int FindFiles(CCharArrayW& list, const char16_t* folder, const char16_t* pattern, int recursive,
              SearchCollect collect, const std::atomic<int>* abort, CLogPane* window,
              std::mutex* lock, const char16_t* suffix, int depth, int maxDepth, int* firstFlag) {
    SearchRequest request{list, TextToFileName(pattern), recursive, collect, abort, window,
                          lock, suffix ? suffix : u"",   maxDepth};
    return Search(request, folder, depth, firstFlag);
}

void ShowSearchProgress(int count, CLogPane* window, std::mutex* lock, int* firstFlag) {
    // ReadFolder calls this for each entry, so the step keeps the pane from being rewritten at
    // every count.
    if (count < kProgressMinimum || count % kProgressStep != 0) {
        return;
    }
    std::u16string text = u"ファイルの検索中：" + Utf8ToUtf16(std::to_string(count));
    LogMode mode = ReplaceLine;
    if (firstFlag != nullptr && *firstFlag == 0) {
        mode = NewLine;
        *firstFlag = 1;
    }
    AppendLogLocked(window, lock, text.c_str(), mode);
}
