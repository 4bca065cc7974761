#include "platform/HeadReadAhead.h"

#include "common/ChildProcess.h"
#include "common/ProcessState.h"
#include "platform/FileNames.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeadBytes = 8;
constexpr long long kMaxBytes = 1000;

// A folder of numbered files whose contents name them, removed afterwards.
class HeadReadAheadTest : public ::testing::Test {
protected:
    HeadReadAheadTest()
        : folder(fs::temp_directory_path() / ("heads-" + std::to_string(getpid()))) {
        fs::create_directories(folder);
    }
    ~HeadReadAheadTest() override { fs::remove_all(folder); }

    std::string PathOf(int index) const { return (folder / std::to_string(index)).string(); }

    void Write(int index, const std::string& bytes) const {
        FILE* file = std::fopen(PathOf(index).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    HeadPathSource Paths() const {
        return [this, path = std::u16string()](int index) mutable {
            path = FileNameToText(PathOf(index));
            return std::u16string_view(path);
        };
    }

    fs::path folder;
};

// Several windows of files, some missing, short, too long or not regular: each head is taken in
// list order with its own outcome and bytes.
TEST_F(HeadReadAheadTest, HandsEveryHeadBackInListOrder) {
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        if (i % 7 == 3) {
            continue; // missing
        }
        if (i % 11 == 5) {
            fs::create_directories(PathOf(i));
            continue;
        }
        const std::string text = "#" + std::to_string(i) + std::string(i % 13 == 0 ? 0 : 10, '.');
        Write(i, i % 17 == 9 ? std::string(kMaxBytes + 1, 'x') : text);
    }
    const int descriptorsBefore = CountOpenObjects();
    {
        HeadReadAhead ahead({kHeadBytes, kMaxBytes}, count, Paths());
        ASSERT_TRUE(ahead.Start());
        const std::atomic<int> noAbort{0};
        for (int i = 0; i < count; ++i) {
            const FileHead* head = ahead.Take(i, noAbort);
            ASSERT_NE(head, nullptr);
            if (i % 7 == 3 || i % 11 == 5) {
                EXPECT_EQ(head->outcome, FileHeadOutcome::NotOpened) << i;
                EXPECT_EQ(head->cause,
                          i % 7 == 3 ? FileCause::FileNotFound : FileCause::InvalidFile)
                    << i;
                continue;
            }
            if (i % 17 == 9) {
                EXPECT_EQ(head->outcome, FileHeadOutcome::TooLarge) << i;
                continue;
            }
            const std::string expected =
                ("#" + std::to_string(i) + std::string(i % 13 == 0 ? 0 : 10, '.'))
                    .substr(0, kHeadBytes);
            ASSERT_EQ(head->outcome, FileHeadOutcome::Read) << i;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(head->bytes), head->size),
                      expected);
        }
    }
    EXPECT_EQ(CountOpenObjects(), descriptorsBefore);
}

// An abort while heads are in flight: nothing more is handed back, and once the reader is gone
// no file it opened is left open.
TEST_F(HeadReadAheadTest, AnAbortEndsTheWaitAndLeavesNoFileOpen) {
    const int count = 200;
    for (int i = 0; i < count; ++i) {
        Write(i, "replay head bytes");
    }
    const int descriptorsBefore = CountOpenObjects();
    {
        HeadReadAhead ahead({kHeadBytes, kMaxBytes}, count, Paths());
        ASSERT_TRUE(ahead.Start());
        std::atomic<int> abort{0};
        ASSERT_NE(ahead.Take(0, abort), nullptr);
        abort.store(1);
        // Heads already in hand may still be handed back, but no more are waited for.
        int handedBack = 1;
        while (handedBack < count && ahead.Take(handedBack, abort) != nullptr) {
            ++handedBack;
        }
        EXPECT_LT(handedBack, count);
    }
    EXPECT_EQ(CountOpenObjects(), descriptorsBefore);
}

// Under a low open-file limit the files in flight leave room for the rest of the process, so
// no open fails for want of a descriptor; with no room at all the caller reads each file itself.
TEST_F(HeadReadAheadTest, KeepsWithinTheOpenFileLimit) {
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        Write(i, "replay head bytes");
    }
    const auto readAll = [&] {
        HeadReadAhead ahead({kHeadBytes, kMaxBytes}, count, Paths());
        if (!ahead.Start()) {
            return ChildOutput{2, "", "no read-ahead"};
        }
        const std::atomic<int> noAbort{0};
        std::string notRead;
        for (int i = 0; i < count; ++i) {
            const FileHead* head = ahead.Take(i, noAbort);
            if (head == nullptr || head->outcome != FileHeadOutcome::Read) {
                notRead += std::to_string(i) + " ";
            }
        }
        return ChildOutput{notRead.empty() ? 0 : 1, notRead, ""};
    };
    for (const int extra : {20, 30, 50, 90}) {
        const ChildOutput limited = RunInChild(LimitOpenFiles(extra), readAll);
        EXPECT_EQ(limited.status, 0)
            << extra << " beyond those open; not read: " << limited.out << limited.err;
    }
    EXPECT_EQ(RunInChild(LimitOpenFiles(1), readAll).status, 2) << "no room for files in flight";
}

} // namespace
