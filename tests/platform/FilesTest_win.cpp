// What only Windows does to files: paths past 260 characters, a file another program holds
// open, and a folder where a file is expected. A save that cannot finish leaves the old file.
#include "platform/Files.h"

#include "common/FileBytes.h"
#include "common/TempFolder.h"
#include "platform/FilesAtomic.h"
#include "platform/FilesEntry.h"
#include "platform/Folders.h"
#include "platform/WideText_win.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

// Returns the bytes of the file, or a marker text if it cannot be opened, so that a comparison
// fails with a readable message.
std::string Contents(const std::string& path) {
    FileHandle file;
    long long length = 0;
    if (file.OpenForReading(path, length) != FileCause::None) {
        return "<cannot open>";
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    size_t got = 0;
    file.Read(bytes.data(), bytes.size(), got);
    // Cuts the buffer to what was read; a short read then shows as shorter contents instead of
    // trailing zero bytes.
    bytes.resize(got);
    return bytes;
}

// Runs one save in the order the writer needs: Begin, Write, Commit. The first failure is returned
// at once and Commit is not reached, so the target should keep its old contents.
FileCause Save(const std::string& path, const std::string& bytes) {
    AtomicFileWriter writer;
    FileCause cause = writer.Begin(path);
    if (cause == FileCause::None) {
        cause = writer.Write(bytes.data(), bytes.size());
    }
    return cause == FileCause::None ? writer.Commit(true) : cause;
}

TEST(WindowsFiles, PathsLongerThan260CharactersWorkThroughout) {
    TempFolder folder;
    std::string path = folder.Path();
    // Each round adds 41 characters and makes one level, since the parent must exist first. The
    // loop ends between 400 and 440, well past 260, while each single name stays short.
    while (path.size() < 400) {
        path += "/" + std::string(40, 'd');
        ASSERT_EQ(MakeFolder(path), 0) << path.size();
    }
    const std::string file = path + "/\xe3\x83\xaa.prd"; // リ
    ASSERT_EQ(Save(file, "first"), FileCause::None);
    // The first save creates the file and this one replaces it, so both ways of committing meet
    // the long path.
    ASSERT_EQ(Save(file, "second"), FileCause::None);
    EXPECT_EQ(Contents(file), "second");
    EXPECT_EQ(ProbePath(path), PathKind::Folder);
    EXPECT_EQ(ProbePath(file), PathKind::NotFolder);
    FolderReader reader;
    ASSERT_EQ(reader.Open(path), 0);
    std::string name;
    EntryKind kind;
    int files = 0;
    while (reader.Next(name, kind)) {
        files += kind == EntryKind::File ? 1 : 0;
    }
    EXPECT_EQ(files, 1); // no temporary file is left beside it
}

// A spreadsheet program keeps the sheet it shows open without letting it be replaced.
TEST(WindowsFiles, ASaveOverAFileHeldOpenFailsAndLeavesItWhole) {
    TempFolder folder;
    const std::string path = folder.PathOf("sheet.csv");
    WriteFileBytes(path, "old rows");
    // Sharing reads but not deletion makes Windows refuse to replace or delete the file while this
    // handle is open.
    HANDLE held = CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_NE(Save(path, "new rows"), FileCause::None);
    CloseHandle(held);
    EXPECT_EQ(Contents(path), "old rows");
    // The failed save must also have removed its temporary file.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"sheet.csv"});
    // The same save succeeds once the handle is closed, which shows that the handle alone stood in
    // its way.
    EXPECT_EQ(Save(path, "new rows"), FileCause::None);
    EXPECT_EQ(Contents(path), "new rows");
}

TEST(WindowsFiles, AFolderIsNoFileToReadAndAFileNoFolderToWriteIn) {
    TempFolder folder;
    ASSERT_EQ(MakeFolder(folder.PathOf("dir")), 0);
    FileHandle file;
    long long length = 0;
    EXPECT_EQ(file.OpenForReading(folder.PathOf("dir"), length), FileCause::InvalidFile);
    EXPECT_EQ(file.OpenForReading(folder.PathOf("missing.prd"), length), FileCause::FileNotFound);
    WriteFileBytes(folder.PathOf("file"), "x");
    EXPECT_NE(Save(folder.PathOf("file/inside.txt"), "y"), FileCause::None);
    EXPECT_EQ(Save(folder.PathOf("dir"), "y"), FileCause::AccessDenied);
    EXPECT_EQ(ProbePath(folder.PathOf("dir")), PathKind::Folder);
}

TEST(WindowsFiles, AppendTruncateAndLengthAgree) {
    TempFolder folder;
    FileHandle file;
    // The folder is new, so this mode must create a missing file as well.
    ASSERT_EQ(file.Open(folder.PathOf("log.txt"), FileOpenMode::ReadWriteKeep), FileCause::None);
    ASSERT_EQ(file.Write("abcdef", 6), FileCause::None);
    long long end = 0;
    ASSERT_EQ(file.SeekToEnd(end), FileCause::None);
    EXPECT_EQ(end, 6);
    ASSERT_EQ(file.Truncate(2), FileCause::None);
    long long length = 0;
    ASSERT_EQ(file.GetLength(length), FileCause::None);
    EXPECT_EQ(length, 2);
    // Closed before Contents opens the file a second time; of the six bytes the first two remain.
    ASSERT_EQ(file.Close(), FileCause::None);
    EXPECT_EQ(Contents(folder.PathOf("log.txt")), "ab");
}

} // namespace
