#include "replay/ListedFolder.h"

#include "foundation/NormalPaths.h"
#include "platform/FileNames.h"
#include "platform/Folders.h"

std::u16string ListedFolderPath(std::u16string_view folder) {
    if (folder.empty()) {
        return std::u16string();
    }
    const bool relative = folder.front() != u'/';
    return AbsoluteNormalPath(folder,
                              relative ? FileNameToText(CurrentFolderName()) : std::u16string());
}
