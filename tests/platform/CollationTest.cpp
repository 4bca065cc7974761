/*
 * Checks that CompareCollated treats case, kana type and width as equal, returns -1 or 1 for real
 * differences, and gives the same results when several threads call it together.
 */
#include "platform/Collation.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Collation, IgnoresCaseKanaTypeAndWidth) {
    const struct {
        std::u16string a, b;
    } equal[] = {
        {u"abc", u"ABC"}, {u"あ", u"ア"},         {u"ＡＢＣ", u"abc"},
        {u"ｶﾞ", u"が"},   {u"さくら", u"サクラ"}, {u"１２", u"12"},
    };
    for (const auto& c : equal) {
        EXPECT_EQ(CompareCollated(c.a.c_str(), c.b.c_str()), 0);
    }
}

TEST(Collation, KeepsLettersAndVoicingApart) {
    const struct {
        std::u16string before, after;
    } ordered[] = {
        {u"a", u"b"}, {u"B", u"c"}, {u"か", u"が"}, {u"abc", u"あ"}, {u"", u"a"}, {u"ab", u"abc"},
    };
    for (const auto& c : ordered) {
        // Both directions are checked, so swapping the arguments must flip the sign; a prefix such
        // as ab sorts before abc.
        EXPECT_EQ(CompareCollated(c.before.c_str(), c.after.c_str()), -1);
        EXPECT_EQ(CompareCollated(c.after.c_str(), c.before.c_str()), 1);
    }
}

TEST(Collation, GivesTheSameAnswersOnSeveralThreadsAtOnce) {
    std::vector<int> results(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&results, t] {
            int sum = 0;
            for (int i = 0; i < 2000; ++i) {
                // The first comparison gives 0 and the second 1, since b sorts after A, so 2000
                // rounds add up to 2000 per thread.
                sum += CompareCollated(u"ひらがな", u"ヒラガナ") + CompareCollated(u"b", u"A");
            }
            results[t] = sum;
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(results, std::vector<int>(4, 2000));
}

} // namespace
