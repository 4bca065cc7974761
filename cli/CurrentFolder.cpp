/*
 * Turns a typed folder into an absolute path by putting the process's working folder in front.
 */
#include "cli/CurrentFolder.h"

#include "platform/FileNames.h"

#include <climits>
#include <unistd.h>

std::u16string CurrentFolder() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) == nullptr ? std::u16string() : FileNameToText(buffer);
}

std::u16string FromCurrentFolder(const std::u16string& folder) {
    if (folder.empty() || folder[0] == u'/') {
        return folder;
    }
    const std::u16string current = CurrentFolder();
    // With no readable current folder the relative text is returned unchanged.
    return current.empty() ? folder : current + u"/" + folder;
}
