/*
 * Closes the collected rows with the footer and saves them as one CSV file. AppendSheetFooter must
 * run first, since WriteTallySheet saves the rows as they stand. Both take their choices from the
 * job's snapshot: sorting, folder, file name and overwriting.
 */
#include "tally/TallySheet.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/FolderChecks.h"
#include "foundation/TextFiles.h"
#include "jobs/AppendLog.h"
#include "jobs/JobSnapshot.h"
#include "tally/SheetLines.h"

namespace {

const char16_t* SheetFolder(const JobSnapshot& values) {
    return values.outputBesideReplays ? values.tallyFolder.c_str()
                                      : values.tallyOutputFolder.c_str();
}

void BuildSheetPath(const char16_t* folder, const std::u16string& name, CCharW& path) {
    path.SetText(folder);
    if (folder[0] != 0 && path.EndsWith(u"/") != 0) {
        path.Append(u"/");
    }
    CCharW fileName(name.c_str());
    // Only the name is made safe; the folder is already in path and keeps its separators.
    fileName.MakeFileNameSafe();
    path.Append(fileName);
    path.Append(u".csv");
}

// Returns 0 so that WriteTallySheet can set the message and leave in one statement.
int Fail(CCharW& errors, const char16_t* subject, const char16_t* message) {
    errors.SetText(subject);
    errors.Append(message);
    return 0;
}

} // namespace

void AppendSheetFooter(CCharArrayW& rows, int rowCount, const JobSnapshot& values) {
    // Sorting comes before the footer is added, so the two closing lines stay at the end and out
    // of the order.
    if (values.includeSubfolders) {
        rows.SortAndNumber(kRowFormulaCells);
    }
    CCharW footer;
    BuildSheetFooter(footer, rowCount);
    rows.Add(footer.GetText());
}

int WriteTallySheet(const JobSnapshot& values, CLogPane* pane, const CCharArrayW& rows,
                    CCharW& errors, int progress, CCharW& savedPath) {
    const char16_t* folder = SheetFolder(values);
    if (EnsureFolder(folder) != 0) {
        return Fail(errors, folder, u"の作成に失敗したよー！ ＞∩（＞ヮ＜）q");
    }
    CCharW path;
    BuildSheetPath(folder, values.tallyOutputName, path);
    const CollisionPolicy policy =
        values.overwrite ? CollisionPolicy::Overwrite : CollisionPolicy::Number;
    if (SaveLines(rows, path, policy) != 0) {
        return Fail(errors, path.GetText(), u"の書き込みに失敗したよー！ ＞∩（＞ヮ＜）q");
    }
    // Taken before the log text is appended to the same path object.
    savedPath.SetText(path);
    path.Append(u"を保存したよー！ ＞∩（＞ヮ＜）q");
    AppendLog(pane, path.GetText(), progress > 0 ? ReplaceLine : NewLine);
    return 1;
}
