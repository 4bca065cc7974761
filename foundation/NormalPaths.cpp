#include "foundation/NormalPaths.h"

#include "platform/PathSyntax.h"

#include <vector>

namespace {

constexpr char16_t kSeparator = u'/';

// Adds the names of path to names, each "." dropped and each ".." taking back the name before
// it; a ".." with nothing before it is kept only in a relative path.
void AddNames(std::u16string_view path, bool absolute, std::vector<std::u16string_view>& names) {
    while (!path.empty()) {
        const size_t end = std::min(path.find(kSeparator), path.size());
        const std::u16string_view name = path.substr(0, end);
        path.remove_prefix(std::min(end + 1, path.size()));
        if (name.empty() || name == u".") {
            continue;
        }
        if (name == u".." && !names.empty() && names.back() != u"..") {
            names.pop_back();
        } else if (name != u".." || !absolute) {
            names.push_back(name);
        }
    }
}

} // namespace

std::u16string AbsoluteNormalPath(std::u16string_view path, std::u16string_view base) {
    if (path.empty()) {
        return std::u16string();
    }
    std::u16string_view root = PathRoot(path);
    std::vector<std::u16string_view> names;
    if (root.empty()) {
        root = PathRoot(base);
        AddNames(base.substr(root.size()), !root.empty(), names);
    }
    const bool absolute = !root.empty();
    AddNames(path.substr(PathRoot(path).size()), absolute, names);
    if (names.empty()) {
        return std::u16string(absolute ? root : u".");
    }
    // The root without its last separator: "" for "/", "C:" for "C:/".
    std::u16string normal(root.substr(0, root.size() - (root.ends_with(kSeparator) ? 1 : 0)));
    for (const std::u16string_view name : names) {
        if (absolute || !normal.empty()) {
            normal += kSeparator;
        }
        normal += name;
    }
    return normal;
}
