/*
 * Writes the finished report to disk and collects failures in the report text itself. The result
 * file is handled first and the detail file second, so a failure message of the first is already
 * in the report when the detail file takes it as its last line. A failure of one file does not
 * keep the other from being tried.
 */
#include "simulation/SetResultFiles.h"

#include "foundation/CCharW.h"
#include "foundation/TextFiles.h"
#include "jobs/JobSnapshot.h"
#include "simulation/OutputPath.h"
#include "simulation/SetSimResults.h"

namespace {

void AppendWriteFailure(const CCharW& path, CCharW& report) {
    if (report.EndsWith(u"\r\n") != 0) {
        report.Append(u"\r\n");
    }
    report.Append(path);
    report.Append(kWriteFailedMessage);
}

void SaveDetailFile(const JobSnapshot& values, SetSimResults& results, CCharW& report) {
    CCharW path;
    if (BuildOutputPath(values.outputFolder.c_str(), values.detailFileName.c_str(), report, path) !=
        0) {
        // BuildOutputPath has already put its own message into report, so nothing is added here.
        return;
    }
    // Must come before the save to be in the file. It changes results, so a second save without a
    // Clear between would hold the report twice.
    results.detailLines.Add(report.GetText());
    if (SaveLines(results.detailLines, path, CollisionPolicy::Number) != 0) {
        AppendWriteFailure(path, report);
    }
}

} // namespace

void AppendResultFile(const JobSnapshot& values, CCharW& report) {
    CCharW path;
    if (BuildOutputPath(values.outputFolder.c_str(), values.resultFileName.c_str(), report, path) !=
        0) {
        return;
    }
    // A failed append is cut back by AppendText, so the file keeps only whole reports.
    if (AppendText(report, path.GetText()) != 1 ||
        AppendText(CCharW(u"\r\n\r\n"), path.GetText()) != 1) {
        AppendWriteFailure(path, report);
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
