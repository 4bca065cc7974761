#include "startup/FolderListing.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/FindFiles.h"
#include "foundation/Paths.h"
#include "foundation/TextFiles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::u16string_view Stem(std::u16string_view name) {
    return name.substr(0, std::min(name.rfind(u'.'), name.size()));
}

// The folder search gives entries in the file system's order; sorted by stem, then name, the
// files of one stem (a.prd, a.txt) stand together, so each stem is written once.
void SortByStem(CCharArrayW& list) {
    std::vector<std::u16string> names;
    names.reserve(static_cast<size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) {
        names.emplace_back(list.GetAt(i));
    }
    std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
        const std::u16string_view stemA = Stem(a);
        const std::u16string_view stemB = Stem(b);
        return stemA != stemB ? stemA < stemB : a < b;
    });
    list.RemoveAll();
    for (const std::u16string& name : names) {
        list.Add(name.c_str());
    }
}

} // namespace

int WriteFolderListing(const char16_t* folder, CCharW& path) {
    CCharArrayW names;
    FindFiles(names, folder, u"*", 0, SearchCollect::FileNames, nullptr, nullptr, nullptr, nullptr,
              0, 0, nullptr);
    SortByStem(names);
    CCharW listing;
    names.JoinStems(listing);
    ResolveFilePath(path, u"Velmora.txt");
    return SaveText(listing, path, CollisionPolicy::Overwrite);
}
