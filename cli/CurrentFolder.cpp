#include "cli/CurrentFolder.h"

#include "platform/FileNames.h"
#include "platform/Folders.h"

std::u16string CurrentFolder() {
    return FileNameToText(CurrentFolderName());
}

std::u16string FromCurrentFolder(const std::u16string& folder) {
    if (folder.empty() || folder[0] == u'/') {
        return folder;
    }
    const std::u16string current = CurrentFolder();
    return current.empty() ? folder : current + u"/" + folder;
}
