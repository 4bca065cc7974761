/*
 * Makes a folder absolute first, then normalizes the result; an empty name skips both.
 */
#include "replay/ListedFolder.h"

#include "foundation/NormalPaths.h"
#include "platform/PathSyntax.h"

std::u16string ListedFolderPath(std::u16string_view folder) {
    if (folder.empty()) {
        return std::u16string();
    }
    return AbsoluteNormalPath(AbsoluteFromWorkingFolder(std::u16string(folder)), u"");
}
