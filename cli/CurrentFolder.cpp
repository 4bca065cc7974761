#include "cli/CurrentFolder.h"

#include "platform/PathSyntax.h"

std::u16string CurrentFolder() {
    return WorkingFolder();
}

std::u16string FromCurrentFolder(const std::u16string& folder) {
    return AbsoluteFromWorkingFolder(folder);
}
