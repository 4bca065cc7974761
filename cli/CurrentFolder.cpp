/*
 * Asks the platform layer for the current folder, as program text, and resolves typed folders
 * against it.
 */
#include "cli/CurrentFolder.h"

#include "platform/FileNames.h"
#include "platform/Folders.h"
#include "platform/PathSyntax.h"

std::u16string CurrentFolder() {
    return FileNameToText(CurrentFolderName());
}

std::u16string FromCurrentFolder(const std::u16string& folder) {
    return AbsoluteFromWorkingFolder(folder);
}
