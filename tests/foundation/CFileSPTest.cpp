/*
 * Exercises opening, reading, writing and appending through CFileSP and the helpers OpenRead,
 * OpenWrite and OpenAppend, along with the mapping from errno values to causes and from causes to
 * error numbers. The cases that need real files build them in the fixture's folder, where PathOf
 * gives the path for the standard library and Path16 the path for the code under test. The helpers
 * report twice, by return value and by a status argument, so both are compared. Written text is
 * checked as raw bytes, two per character with the low byte first.
 */
#include "foundation/CFileSP.h"

#include "common/ProgramFolder.h"
#include "foundation/CCharW.h"
#include "foundation/FileOpen.h"
#include "platform/FilesCause.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Preset for status arguments, so that a check on the status also proves the call stored one. This
// works only while no FileStatus constant has this value.
constexpr int32_t kUntouched = 12345;

class CFileSPTest : public ProgramFolderTest {
protected:
    // The file has to exist before resize_file can extend it. Extending writes no data, so where
    // the file system supports holes even several gigabytes take almost no disk space.
    void MakeSparseFile(const std::string& relative, long long size) {
        WriteBytes(relative, "");
        std::filesystem::resize_file(PathOf(relative), static_cast<std::uintmax_t>(size));
    }
};

} // namespace

TEST(FileErrorNumber, MapsCausesOneToFourteenAndEverythingElse) {
    struct Case {
        int cause;
        int number;
    };
    // In the range 1 to 14 the number is the cause plus 92, as in 5 + 92 = 97. Causes on either
    // side of the range, here 0, 15 and -1, share 107.
    for (const Case& c : {Case{1, 93}, Case{2, 94}, Case{5, 97}, Case{13, 105}, Case{14, 106},
                          Case{0, 107}, Case{15, 107}, Case{-1, 107}}) {
        EXPECT_EQ(FileErrorNumber(c.cause), c.number) << "cause " << c.cause;
    }
}

TEST(FileCause, ErrnoValuesMapToTheirCauses) {
    struct Case {
        int err;
        FileCause cause;
    };
    // EACCES and EPERM fold into one cause. EISDIR stands for an errno without a cause of its own
    // and gives Generic, while 0, no error, gives None.
    for (const Case& c :
         {Case{ENOENT, FileCause::FileNotFound}, Case{EACCES, FileCause::AccessDenied},
          Case{EPERM, FileCause::AccessDenied}, Case{EMFILE, FileCause::TooManyOpenFiles},
          Case{ENOSPC, FileCause::DiskFull}, Case{EIO, FileCause::HardwareError},
          Case{EISDIR, FileCause::Generic}, Case{0, FileCause::None}}) {
        EXPECT_EQ(FileCauseFromErrno(c.err), c.cause) << "errno " << c.err;
    }
}

TEST_F(CFileSPTest, ReadingAllowsExactlyTheSizeLimit) {
    MakeSparseFile("limit", kMaxReadBytes);
    MakeSparseFile("over", kMaxReadBytes + 1);
    // 5 GiB does not fit in 32 bits: cut to that width it would look like 1 GiB, so this file
    // catches a size that is narrowed before the comparison.
    MakeSparseFile("huge", 5LL * 1024 * 1024 * 1024);
    CFileSP file;
    int32_t status = kUntouched;
    // On success the return value is the file's size, and the limit itself is still allowed; one
    // byte more is refused and leaves the object closed.
    EXPECT_EQ(OpenRead(file, Path16("limit").c_str(), status), kMaxReadBytes);
    EXPECT_EQ(status, FileStatusOk);
    EXPECT_TRUE(file.IsOpen());
    for (const char* name : {"over", "huge"}) {
        CFileSP big;
        status = kUntouched;
        EXPECT_EQ(OpenRead(big, Path16(name).c_str(), status), -1) << name;
        EXPECT_EQ(status, FileStatusTooLarge) << name;
        EXPECT_FALSE(big.IsOpen()) << name;
    }
}

TEST_F(CFileSPTest, OnlyExistingRegularFilesOpenForReading) {
    std::filesystem::create_directory(PathOf("folder"));
    // Opening a FIFO for reading normally blocks until a writer appears. None ever does here, so a
    // plain blocking open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0600), 0);
    for (const char* name : {"missing", "folder", "fifo"}) {
        CFileSP file;
        int32_t status = kUntouched;
        EXPECT_EQ(OpenRead(file, Path16(name).c_str(), status), -1) << name;
        EXPECT_EQ(status, FileStatusOpenFailed) << name;
    }
    CFileSP file;
    // Open called directly leaves its reason in GetCause. A missing file ends as number 94, the
    // one that belongs to cause 2.
    EXPECT_EQ(file.Open(Path16("missing").c_str(), FileOpenMode::Read), -1);
    EXPECT_EQ(FileErrorNumber(static_cast<int>(file.GetCause())), 94);
}

TEST(CFileSPDevices, DevicesNeverOpenForReading) {
    // /dev/zero and /dev/urandom never reach an end, so reading one "to the end" would not stop.
    // They are refused as InvalidFile, and the object must not stay open after the refusal.
    for (const char16_t* device : {u"/dev/zero", u"/dev/null", u"/dev/urandom"}) {
        CFileSP file;
        int32_t status = kUntouched;
        EXPECT_EQ(OpenRead(file, device, status), -1);
        EXPECT_EQ(status, FileStatusOpenFailed);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.GetCause(), FileCause::InvalidFile);
    }
}

TEST_F(CFileSPTest, ReadsWhatIsThereAndStopsAtTheEnd) {
    WriteBytes("data", "abcdef");
    CFileSP file;
    int32_t status = kUntouched;
    ASSERT_EQ(OpenRead(file, Path16("data").c_str(), status), 6);
    // Zero filled, so the six bytes read below are followed by a terminator and can be compared as
    // a string.
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4);
    // Ten bytes are asked for but two remain: a short count is a normal result, and only the next
    // read returns 0 for the end.
    EXPECT_EQ(file.Read(buffer + 4, 10), 2);
    EXPECT_EQ(std::string(buffer), "abcdef");
    EXPECT_EQ(file.Read(buffer, 10), 0);
}

TEST_F(CFileSPTest, CollisionPolicies) {
    struct Case {
        CollisionPolicy policy;
        std::vector<std::string> existing;
        std::string given;
        int result;
        int32_t status;
        // Name of the file that should receive the text. It is empty when the open is refused, so
        // the loop at the end then checks every existing file.
        std::string written;
    };
    // Number puts the counter before the extension and takes the first free one: with report.csv
    // and report(1).csv present the result is report(2).csv. A name without an extension gets the
    // counter at its end.
    const Case cases[] = {
        {CollisionPolicy::Refuse, {}, "report.csv", 0, FileStatusOk, "report.csv"},
        {CollisionPolicy::Refuse, {"report.csv"}, "report.csv", -1, FileStatusExists, ""},
        {CollisionPolicy::Number, {"report.csv"}, "report.csv", 0, FileStatusOk, "report(1).csv"},
        {CollisionPolicy::Number,
         {"report.csv", "report(1).csv"},
         "report.csv",
         0,
         FileStatusOk,
         "report(2).csv"},
        {CollisionPolicy::Number, {"notes"}, "notes", 0, FileStatusOk, "notes(1)"},
        {CollisionPolicy::Overwrite, {"report.csv"}, "report.csv", 0, FileStatusOk, "report.csv"},
    };
    for (const Case& c : cases) {
        // Each case needs an empty folder, because files left by the case before would change
        // which names are taken.
        std::filesystem::remove_all(PathOf("out"));
        std::filesystem::create_directory(PathOf("out"));
        for (const std::string& name : c.existing) {
            WriteBytes("out/" + name, "old");
        }
        // The path goes in and comes out: after a successful open it holds the name that was
        // really used, which is compared below.
        CCharW path(Path16("out/" + c.given).c_str());
        CFileSP file;
        int32_t status = kUntouched;
        EXPECT_EQ(OpenWrite(file, path, c.policy, status), c.result) << c.given;
        EXPECT_EQ(status, c.status);
        if (c.result == 0) {
            EXPECT_EQ(std::u16string(path.GetText()), Path16("out/" + c.written));
            ASSERT_EQ(file.WriteText(u"new", 3), 0);
            file.Close();
            // The length 6 is needed because the literal contains zero bytes and would otherwise
            // end after "n". For Overwrite the comparison also shows that nothing of "old"
            // remains.
            EXPECT_EQ(ReadBytes("out/" + c.written), std::string("n\0e\0w\0", 6));
        }
        for (const std::string& name : c.existing) {
            if (name != c.written) {
                EXPECT_EQ(ReadBytes("out/" + name), "old") << name;
            }
        }
    }
}

TEST_F(CFileSPTest, AFolderOfTheSameNameCountsAsExisting) {
    std::filesystem::create_directory(PathOf("taken.csv"));
    EXPECT_TRUE(FileExists(Path16("taken.csv").c_str()));
    CCharW path(Path16("taken.csv").c_str());
    CFileSP file;
    int32_t status = kUntouched;
    // A folder occupies the name just as a file does, so numbering steps past it to taken(1).csv.
    EXPECT_EQ(OpenWrite(file, path, CollisionPolicy::Number, status), 0);
    EXPECT_EQ(std::u16string(path.GetText()), Path16("taken(1).csv"));

    CCharW overwrite(Path16("taken.csv").c_str());
    CFileSP refused;
    // Overwrite does not step aside, and a folder cannot be opened for writing, so this open
    // fails.
    EXPECT_EQ(OpenWrite(refused, overwrite, CollisionPolicy::Overwrite, status), -1);
    EXPECT_EQ(status, FileStatusOpenFailed);
}

TEST_F(CFileSPTest, AppendCreatesAndThenKeepsTheContent) {
    int32_t status = kUntouched;
    // Each pass has its own object, whose destructor must release the file before the next pass
    // opens it. The first pass creates the log and the second adds to it; the count 2 is in
    // characters, giving four bytes per pass.
    for (const char16_t* piece : {u"ab", u"cd"}) {
        CFileSP file;
        ASSERT_EQ(OpenAppend(file, Path16("log").c_str(), status), 0);
        EXPECT_EQ(status, FileStatusOk);
        ASSERT_EQ(file.WriteText(piece, 2), 0);
    }
    EXPECT_EQ(ReadBytes("log"), std::string("a\0b\0c\0d\0", 8));
}

TEST_F(CFileSPTest, OpeningWhereAFileBlocksTheFolderFails) {
    // A regular file sits where the path needs a folder, so nothing can be created beneath it
    // under either way of opening.
    WriteBytes("blocker", "x");
    CCharW path(Path16("blocker/out.txt").c_str());
    CFileSP file;
    int32_t status = kUntouched;
    EXPECT_EQ(OpenWrite(file, path, CollisionPolicy::Overwrite, status), -1);
    EXPECT_EQ(status, FileStatusOpenFailed);
    status = kUntouched;
    EXPECT_EQ(OpenAppend(file, path.GetText(), status), -1);
    EXPECT_EQ(status, FileStatusOpenFailed);
}

TEST(CFileSPDisk, AFullDiskIsReportedWithItsCause) {
    CFileSP file;
    // On Linux /dev/full opens normally and fails every write with ENOSPC, which gives a full disk
    // without filling one. The failure must come from WriteText itself, with the cause still
    // readable afterwards.
    ASSERT_EQ(file.Open(u"/dev/full", FileOpenMode::ReadWriteKeep), 0);
    EXPECT_EQ(file.WriteText(u"x", 1), -1);
    EXPECT_EQ(file.GetCause(), FileCause::DiskFull);
    EXPECT_EQ(FileErrorNumber(static_cast<int>(file.GetCause())), 105);
}
