/*
 * Puts real files, folders and a FIFO on disk and checks the verdict, the decoded facts and the
 * error text that reading them gives. Each test runs twice, once reading the head directly and
 * once taking it from a read-ahead, and both ways must agree to the letter. Error texts gather in
 * one shared member, so a test that compares the text of a single failure clears it first.
 */
#include "replay/ReadPrdInfo.h"

#include "common/DeepFile.h"
#include "common/Fifo.h"
#include "common/OpenFaultScope.h"
#include "common/TempFolder.h"
#include "foundation/CCharW.h"
#include "foundation/FileOpen.h"
#include "platform/HeadReadAhead.h"
#include "platform/Utf8.h"
#include "replay/CPrdInfo.h"
#include "replay/PrdHead.h"
#include "support/ReplayBytes.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

enum class Reading { Now, Ahead };

// Every case holds both for a replay read in its turn and for one whose head was read ahead.
class ReadPrdInfoTest : public ::testing::TestWithParam<Reading> {
protected:
    // Hides the two ways of reading behind one call, so that the tests themselves need not know
    // which one is running.
    PrdRead Read(CCharW& path, CPrdInfo& info) {
        if (GetParam() == Reading::Now) {
            const PrdRead read = ReadPrdHead(path, info, errors);
            // The yes-or-no form must say yes for exactly the files judged a replay. It writes its
            // error text to scratch, because a second entry in errors would spoil the comparisons.
            EXPECT_EQ(ReadPrdInfo(path, info, scratch), read == PrdRead::Replay);
            return read;
        }
        // The read-ahead covers one path, so the callback ignores its index. It returns a view
        // into the caller's text, which therefore must not change while ahead is alive.
        HeadReadAhead ahead({kPrdHeadSize, kMaxReadBytes}, 1,
                            [&path](int) { return std::u16string_view(path.GetText()); });
        EXPECT_TRUE(ahead.Start());
        const std::atomic<int> noAbort{0};
        return TakePrdInfo(path, *ahead.Take(0, noAbort), info, errors);
    }

    // Reads the file at relative, which must fail as expected, and returns the error text it
    // left.
    std::u16string ReadFails(const std::string& relative, std::u16string& path,
                             PrdRead expected = PrdRead::NotRead) {
        // The full path goes back to the caller, because the expected error text starts with it.
        path = Utf8ToUtf16(folder.Path() + "/" + relative);
        CCharW pathText(path.c_str());
        CPrdInfo info;
        // A marker that shows whether a failed read wrote into info.
        info.player1Name.SetText(u"untouched");
        EXPECT_EQ(Read(pathText, info), expected) << relative;
        EXPECT_EQ(std::u16string(info.player1Name.GetText()), u"untouched");
        return errors.GetText();
    }

    TempFolder folder;
    CCharW errors;
    CCharW scratch;
};

TEST_P(ReadPrdInfoTest, ReadsTheHeadOfALongerReplayAndLeavesErrorsAlone) {
    const std::string path = folder.Make("a.prd");
    WriteBytes(path, MakeReplayBytes(ReplayFacts{}, 4000));
    CCharW pathText(Utf8ToUtf16(path).c_str());
    CPrdInfo info;
    errors.SetText(u"earlier");
    ASSERT_EQ(Read(pathText, info), PrdRead::Replay);
    EXPECT_EQ(std::u16string(info.dateTime.GetText()), u"2015-01-02 03:04:05");
    EXPECT_EQ(std::u16string(info.player2Name.GetText()), u"XY");
    EXPECT_EQ(std::u16string(errors.GetText()), u"earlier");
}

TEST_P(ReadPrdInfoTest, PutsTheReasonDirectlyBehindThePath) {
    // Each file is spoilt in a single way, so its verdict can have only one cause: one byte
    // missing, one wrong magic byte, or an hour of 100.
    std::vector<unsigned char> shortHead = MakeReplayBytes(ReplayFacts{});
    shortHead.resize(111);
    std::vector<unsigned char> foreign = MakeReplayBytes(ReplayFacts{});
    foreign[0] = 's';
    ReplayFacts badDate;
    badDate.date[3] = 100;
    WriteBytes(folder.Make("short.prd"), shortHead);
    WriteBytes(folder.Make("foreign.prd"), foreign);
    WriteBytes(folder.Make("date.prd"), MakeReplayBytes(badDate));
    WriteBytes(folder.Make("huge.prd"), MakeReplayBytes(ReplayFacts{}));
    // One byte more than 250 MiB (250 * 1048576 = 262144000). The head is still well formed, so
    // only the size can speak against the file.
    std::filesystem::resize_file(folder.Path() + "/huge.prd", 262144001); // sparse
    std::filesystem::create_directories(folder.Path() + "/folder.prd");

    // Only what was read (or the size that no replay has) tells that a file is no replay; a file
    // that could not be opened now tells nothing.
    struct Case {
        const char* file;
        const char16_t* reason;
        PrdRead outcome;
    };
    // The missing and the huge file share one error text but not one outcome, so both are
    // compared.
    const Case cases[] = {
        {"missing.prd", u"が開けなかったよー！ ＞∩（＞ヮ＜）q", PrdRead::NotRead},
        // above the file class's limit
        {"huge.prd", u"が開けなかったよー！ ＞∩（＞ヮ＜）q", PrdRead::NotReplay},
        {"folder.prd", u"が開けなかったよー！ ＞∩（＞ヮ＜）q", PrdRead::NotRead},
        {"short.prd", u"は読み込めなかったよー！ ＞∩（＞ヮ＜）q", PrdRead::NotReplay},
        {"foreign.prd", u"はBミュラの録画ファイルじゃなさそうだよー！ ＞∩（＞ヮ＜）q",
         PrdRead::NotReplay},
        {"date.prd", u"は対戦日時が不正だよー！ ＞∩（＞ヮ＜）q", PrdRead::NotReplay},
    };
    for (const Case& c : cases) {
        errors.SetText(u"");
        std::u16string path;
        const std::u16string text = ReadFails(c.file, path, c.outcome);
        EXPECT_EQ(text, path + c.reason) << c.file;
    }
}

// A well-formed replay whose open fails as the system may make it fail at any time.
// It must not wait for a writer.
TEST_P(ReadPrdInfoTest, AFifoIsNotOpened) {
    // Nothing ever writes to this FIFO, so a blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(MakeFifo(folder.Make("fifo.prd")), 0);
    std::u16string path;
    const std::u16string text = ReadFails("fifo.prd", path);
    EXPECT_EQ(text, path + u"が開けなかったよー！ ＞∩（＞ヮ＜）q");
}

TEST_P(ReadPrdInfoTest, AFailedOpenOfAReplayIsNoVerdictOnIt) {
    WriteBytes(folder.Make("good.prd"), MakeReplayBytes(ReplayFacts{}));
    for (const int error : {EMFILE, ENFILE, EACCES, EIO, ENOMEM, EINTR}) {
        // Lives for one round of the loop, so each error is tried alone and none is left for the
        // read after the loop.
        const OpenFaultScope fault(FailOpensEndingWith(OpenedKind::File, "/good.prd", error));
        errors.SetText(u"");
        std::u16string path;
        const std::u16string text = ReadFails("good.prd", path, PrdRead::NotRead);
        EXPECT_EQ(text, path + u"が開けなかったよー！ ＞∩（＞ヮ＜）q") << error;
    }
    CCharW path(Utf8ToUtf16(folder.PathOf("good.prd")).c_str());
    CPrdInfo info;
    EXPECT_EQ(Read(path, info), PrdRead::Replay) << "once the fault is gone";
}

TEST_P(ReadPrdInfoTest, ReadsAReplayWhosePathIsBeyondTheSystemsLimit) {
    const std::vector<unsigned char> bytes = MakeReplayBytes(ReplayFacts{});
    const std::string deep = MakeDeepFile(folder.Path(), kLevelsBeyondPathLimit, "deep.prd",
                                          std::string(bytes.begin(), bytes.end()));
    // Makes sure the path really exceeds the limit; with a shorter one the test would pass without
    // proving anything.
    ASSERT_GT(deep.size(), static_cast<size_t>(PATH_MAX));
    CCharW path(Utf8ToUtf16(deep).c_str());
    CPrdInfo info;
    ASSERT_EQ(Read(path, info), PrdRead::Replay) << std::u16string(errors.GetText()).size();
    EXPECT_EQ(std::u16string(info.player2Name.GetText()), u"XY");
}

TEST_P(ReadPrdInfoTest, SeparatesTwoFailuresByOneLineBreak) {
    std::u16string first;
    std::u16string second;
    ReadFails("one.prd", first);
    // The errors are not cleared between the two reads, so this text holds both failures.
    const std::u16string text = ReadFails("two.prd", second);

    // The break stands only between the entries, with none before the first or after the last.
    EXPECT_EQ(text, first + u"が開けなかったよー！ ＞∩（＞ヮ＜）q\r\n" + second +
                        u"が開けなかったよー！ ＞∩（＞ヮ＜）q");
}

INSTANTIATE_TEST_SUITE_P(NowAndAhead, ReadPrdInfoTest,
                         ::testing::Values(Reading::Now, Reading::Ahead),
                         [](const ::testing::TestParamInfo<Reading>& info) {
                             // Becomes the end of the test's name, as in AFifoIsNotOpened/Ahead,
                             // so a failure tells which way of reading broke.
                             return info.param == Reading::Now ? "Now" : "Ahead";
                         });

} // namespace
