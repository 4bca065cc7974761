/*
 * Checks how a finished run reaches the disk. BuildOutputPath turns a folder and a name into a
 * full path and creates the folder, and WriteResultFiles writes the files that the snapshot asks
 * for. The result file grows with each report, while each detail file is new. Failures are not
 * returned but added to the report text, which is therefore both input and output.
 */
#include "common/ProgramFolder.h"
#include "foundation/CCharW.h"
#include "jobs/JobSnapshot.h"
#include "platform/Utf8.h"
#include "simulation/OutputPath.h"
#include "simulation/SetResultFiles.h"
#include "simulation/SetSimResults.h"

#include <fstream>

namespace {

// Gives the low byte first, as UTF-16LE files hold it, and adds no byte order mark: u"報" (U+5831)
// becomes 31 58.
std::string Utf16Bytes(const std::u16string& text) {
    std::string bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

class ResultFilesTest : public ProgramFolderTest {
protected:
    JobSnapshot Values() {
        JobSnapshot values;
        values.outputFolder = u"out";
        return values;
    }
};

// An empty name gets the default one, the ending is compared with case, so result.TXT gains a
// second ending, and characters that would split the path become their full-width forms. The
// report stays "r" because nothing failed.
TEST_F(ResultFilesTest, OutputPathMakesTheFolderAndASafeTextName) {
    const struct {
        const char16_t* name;
        const char* file;
    } kCases[] = {
        {u"", "シミュレーション結果.txt"}, {u"result", "result.txt"}, {u"result.txt", "result.txt"},
        {u"result.TXT", "result.TXT.txt"}, {u"a/b:c", "a／b：c.txt"},
    };
    for (const auto& c : kCases) {
        CCharW report(u"r");
        CCharW path;
        ASSERT_EQ(BuildOutputPath(u"out/deeper", c.name, report, path), 0);
        EXPECT_EQ(Utf16ToUtf8(path.GetText()), PathOf("out/deeper/") + c.file);
        EXPECT_EQ(Utf16ToUtf8(report.GetText()), "r");
    }
    EXPECT_TRUE(Exists("out/deeper"));
}

// Two line ends follow each report, so the next one appended starts after an empty line.
TEST_F(ResultFilesTest, ReportsAccumulateInTheResultFileWithoutMark) {
    JobSnapshot values = Values();
    values.writeResultFile = 1;
    SetSimResults results;
    CCharW first(u"報告1");
    CCharW second(u"報告2");
    WriteResultFiles(values, results, first);
    WriteResultFiles(values, results, second);
    EXPECT_EQ(ReadBytes("out/result.txt"), Utf16Bytes(u"報告1\r\n\r\n報告2\r\n\r\n"));
}

TEST_F(ResultFilesTest, DetailFileHoldsTheMatchLinesAndTheReportAndIsNeverOverwritten) {
    JobSnapshot values = Values();
    values.writeDetailFile = 1;
    for (int run = 0; run < 2; ++run) {
        // Both runs hold the same content, so the two files can be compared with one expected
        // text; only the name differs.
        SetSimResults results;
        results.detailLines.Add(u"1勝0敗\to");
        CCharW report(u"報告");
        WriteResultFiles(values, results, report);
    }
    std::string expected = "\xFF\xFE" + Utf16Bytes(u"1勝0敗\to\r\n報告\r\n");
    EXPECT_EQ(ReadBytes("out/detail.txt"), expected);
    EXPECT_EQ(ReadBytes("out/detail(1).txt"), expected);
}

TEST_F(ResultFilesTest, UnusableFolderAddsTheFailureMessageOncePerFile) {
    // The temporary stream closes at the end of this statement, leaving a plain file whose name
    // keeps the folder from being created.
    std::ofstream(PathOf("blocked")) << "a file where the folder should be";
    JobSnapshot values = Values();
    values.outputFolder = u"blocked";
    values.writeResultFile = 1;
    values.writeDetailFile = 1;
    SetSimResults results;
    CCharW report(u"報告");
    WriteResultFiles(values, results, report);
    std::string message = "指定されたフォルダの作成に失敗しました。あと、"
                          "ネットワークドライブには対応していません（てけと）";
    EXPECT_EQ(Utf16ToUtf8(report.GetText()), "報告\r\n" + message + "\r\n" + message);
}

} // namespace
