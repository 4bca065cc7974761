// The lock beside the replay index, between holders in one process as between copies of the
// program: any number share it, one alone excludes the others, and a holder moves between the two
// without ever standing unlocked.
#include "platform/FileLock.h"

#include "common/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class FileLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (CFileLock* holder : {&first, &second, &third}) {
            ASSERT_EQ(holder->Open(folder.PathOf("index.lock")), 0);
        }
    }

    TempFolder folder;
    CFileLock first;
    CFileLock second;
    CFileLock third;
};

TEST_F(FileLockTest, SharedHoldersKeepOutOneThatWantsItAlone) {
    ASSERT_TRUE(first.TryShared());
    ASSERT_TRUE(second.TryShared());
    EXPECT_FALSE(first.TryExclusive());
    // The refused holder kept its shared lock: nobody gets the file alone while it holds it.
    second.Close();
    EXPECT_FALSE(third.TryExclusive());
    EXPECT_TRUE(first.TryExclusive()) << "the last holder may have it alone";
}

TEST_F(FileLockTest, AHolderAloneKeepsOutEveryOtherUntilItShares) {
    ASSERT_TRUE(first.TryShared());
    ASSERT_TRUE(first.TryExclusive());
    EXPECT_TRUE(first.TryExclusive()) << "asked again";
    EXPECT_FALSE(second.TryShared());
    EXPECT_FALSE(second.TryExclusive());
    ASSERT_TRUE(first.TryShared());
    EXPECT_TRUE(second.TryShared());
    EXPECT_FALSE(third.TryExclusive());
}

TEST_F(FileLockTest, ClosingReleasesAndAnUnopenedLockHoldsNothing) {
    ASSERT_TRUE(first.TryExclusive());
    first.Close();
    EXPECT_FALSE(first.TryShared()) << "no lock file open";
    EXPECT_TRUE(second.TryExclusive());
    CFileLock unopened;
    EXPECT_FALSE(unopened.TryShared());
    EXPECT_FALSE(unopened.TryExclusive());
    EXPECT_EQ(unopened.Open(folder.PathOf("missing/index.lock")), -1);
}

} // namespace
