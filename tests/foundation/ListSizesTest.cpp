#include "foundation/ListSizes.h"

#include <gtest/gtest.h>
#include <new>

namespace {

constexpr int64_t k2To31 = int64_t{1} << 31;

// A detail run of 100,000 sets × 200 matches at first-to 100 holds about 20 million lines of
// some 250 characters: past 2^31 characters in all.
TEST(ListSizes, CountPastTwoToTheThirtyFirstWithoutWrapping) {
    EXPECT_EQ(GrownCapacity(200, 200), 800);
    EXPECT_EQ(GrownCapacity(200, k2To31 / 2), k2To31 + 400);
    EXPECT_EQ(JoinedLength(0, 0, 2), 0);
    EXPECT_EQ(JoinedLength(100, 3, 2), 106);
    // One text cannot hold them: joining says so as running out of memory does.
    EXPECT_THROW(JoinedLength(k2To31 - 5, 2, 2), std::bad_alloc);
    EXPECT_THROW(JoinedLength(20'000'000LL * 250, 20'000'000LL, 2), std::bad_alloc);
}

} // namespace
