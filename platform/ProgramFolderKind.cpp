// The same rule on every system; only the folders it is given differ.
#include "platform/AppFolder.h"
#include "platform/FilesEntry.h"

namespace {

// Names whose presence beside the executable keeps the program folder there.
const char* const kPortableMarkers[] = {"portable", "quorvane.ini"};

} // namespace

ProgramFolderKind ChooseProgramFolderKind(const std::string& homeOverride,
                                          const std::string& executableFolder) {
    if (!homeOverride.empty()) {
        return ProgramFolderKind::Override;
    }
    for (const char* marker : kPortableMarkers) {
        if (ProbePath(executableFolder + marker) != PathKind::Missing) {
            return ProgramFolderKind::Portable;
        }
    }
    return ProgramFolderKind::PerUser;
}
