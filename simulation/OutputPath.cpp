/*
 * Settles the folder before the name, so when the folder cannot be made, path stays as the caller
 * passed it.
 */
#include "simulation/OutputPath.h"

#include "foundation/CCharW.h"
#include "foundation/FolderChecks.h"
#include "foundation/Paths.h"

int BuildOutputPath(const char16_t* folderText, const char16_t* nameText, CCharW& report,
                    CCharW& path) {
    CCharW folder;
    ResolveFolderPath(folder, folderText);
    if (EnsureFolder(folder.GetText()) != 0) {
        if (report.EndsWith(u"\r\n") != 0) {
            report.Append(u"\r\n");
        }
        report.Append(kFolderFailedMessage);
        return -1;
    }
    CCharW name(nameText);
    name.MakeFileNameSafe();
    // Tested after the clean-up, so a name that the clean-up leaves empty also gets the default.
    if (name.GetLength() == 0) {
        name.SetText(kDefaultResultName);
    }
    if (name.EndsWith(u".txt") != 0) {
        name.Append(u".txt");
    }
    // No separator is put between the two, so folder must already end with one.
    path.SetText(folder);
    path.Append(name);
    return 0;
}
