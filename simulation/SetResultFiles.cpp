#include "simulation/SetResultFiles.h"

#include "foundation/CCharW.h"
#include "foundation/TextFiles.h"
#include "jobs/JobSnapshot.h"
#include "simulation/OutputPath.h"
#include "simulation/SetSimResults.h"

namespace {

void SaveDetailFile(const JobSnapshot& values, SetSimResults& results, CCharW& report) {
    CCharW path;
    if (BuildOutputPath(values.outputFolder.c_str(), values.detailFileName.c_str(), report, path) !=
        0) {
        return;
    }
    results.detailLines.Add(report.GetText());
    SaveLines(results.detailLines, path, CollisionPolicy::Number);
}

} // namespace

void AppendResultFile(const JobSnapshot& values, CCharW& report) {
    CCharW path;
    if (BuildOutputPath(values.outputFolder.c_str(), values.resultFileName.c_str(), report, path) !=
        0) {
        return;
    }
    // Write failures are not reported; the report still reaches the log.
    if (AppendText(report, path.GetText()) == 1) {
        AppendText(CCharW(u"\r\n\r\n"), path.GetText());
    }
}

void WriteResultFiles(const JobSnapshot& values, SetSimResults& results, CCharW& report) {
    if (values.writeResultFile) {
        AppendResultFile(values, report);
    }
    if (values.writeDetailFile) {
        SaveDetailFile(values, results, report);
    }
}
