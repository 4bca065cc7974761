/*
 * Covers the integer list: its growth and bounds, copying and swapping, the statistics, and the
 * comb sort that orders the indices of a text list. The sort tests never compare positions in the
 * text list itself: SortByText fills a CIntArray with indices, and the texts are then read through
 * it.
 */
#include "foundation/CIntArray.h"

#include "foundation/CCharArrayW.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

void AddValues(CIntArray& array, std::initializer_list<int> values) {
    for (int v : values) {
        array.Add(v);
    }
}

std::vector<int> ValuesOf(const CIntArray& array) {
    std::vector<int> values;
    for (int i = 0; i < array.GetCount(); ++i) {
        values.push_back(array.GetAt(i));
    }
    return values;
}

TEST(CIntArray, GrowsByBasePlusCapacityTimesTwo) {
    CIntArray array;
    std::vector<int> capacities{array.GetCapacity()};
    // 221 is the first count that no longer fits a capacity of 220, so the last growth step is
    // included.
    for (int i = 0; i < 221; ++i) {
        array.Add(i);
        if (capacities.back() != array.GetCapacity()) {
            capacities.push_back(array.GetCapacity());
        }
    }
    // Each step is (10 + capacity) * 2: (10 + 10) * 2 = 40, then (10 + 40) * 2 = 100, and so on.
    EXPECT_EQ(capacities, (std::vector<int>{10, 40, 100, 220, 460}));
    EXPECT_EQ(array.GetAt(220), 220);
    // Indices outside the list read as 0 on both sides. That cannot be told from a stored 0, so
    // callers have to check the count.
    EXPECT_EQ(array.GetAt(221), 0);
    EXPECT_EQ(array.GetAt(-1), 0);

    array.RemoveAll();
    EXPECT_EQ(array.GetCount(), 0);
    EXPECT_EQ(array.GetCapacity(), 10);
}

TEST(CIntArray, CopyFillSetAndSwap) {
    CIntArray array;
    // The values go from 0, 1, 2, 3 to 9, 1, 2, 3 and, after the swap of positions 1 and 3, to 9,
    // 3, 2, 1.
    array.FillIdentity(4);
    array.SetAt(0, 9);
    array.Swap(1, 3);
    CIntArray copy;
    AddValues(copy, {-1});
    // CopyTo appends: the -1 already in the target stays in front.
    array.CopyTo(copy);
    EXPECT_EQ(ValuesOf(copy), (std::vector<int>{-1, 9, 3, 2, 1}));
}

TEST(CIntArray, Statistics) {
    // An empty list gives -1 for both extremes. With only negative values Max stays at -1, and a
    // negative value brings Min to 0 and not below. Average drops the fraction, so 3 / 2 gives 1.
    const struct {
        std::vector<int> values;
        long long sum;
        int average;
        double averageDouble;
        int max, min;
    } cases[] = {
        {{}, 0, 0, 0.0, -1, -1},
        {{-5}, -5, -5, 0.0, -1, 0},
        {{-5, 3}, -2, -1, 0.0, 3, 0},
        {{1, 2}, 3, 1, 1.5, 2, 1},
        {{2147483647, 2147483647}, 4294967294LL, 2147483647, 2147483647.0, 2147483647, 2147483647},
        {{7, 0, 4}, 11, 3, 11.0 / 3, 7, 0},
    };
    for (const auto& c : cases) {
        CIntArray array;
        for (int v : c.values) {
            array.Add(v);
        }
        // Twice 2147483647 is 4294967294, which needs more than 32 signed bits; the average is
        // right only if the sum is kept that wide.
        EXPECT_EQ(array.Sum(), c.sum);
        EXPECT_EQ(array.Average(), c.average);
        // Rows with a negative sum carry 0.0 as a filler that is not compared.
        if (c.sum >= 0) {
            EXPECT_DOUBLE_EQ(array.AverageDouble(), c.averageDouble);
        }
        EXPECT_EQ(array.Max(), c.max);
        EXPECT_EQ(array.Min(), c.min);
    }
}

TEST(CIntArray, CountAtMost) {
    CIntArray array;
    AddValues(array, {3, 1, 4, 1, 5, 9, 2, 6});
    EXPECT_EQ(array.CountAtMost(0), 0);
    EXPECT_EQ(array.CountAtMost(1), 2);
    // Values equal to the limit count: 3, 1, 4, 1 and 2 make five. The list need not be sorted.
    EXPECT_EQ(array.CountAtMost(4), 5);
    EXPECT_EQ(array.CountAtMost(9), 8);
}

TEST(CIntArray, CombSortGapsShrinkByTenThirteenthsAndSkipNineAndTen) {
    const struct {
        int n;
        std::vector<int> gaps;
    } cases[] = {
        {0, {}},
        {1, {}},
        {2, {1}},
        {12, {9, 6, 4, 3, 2, 1}},  // a first gap of 9 is used as computed
        {14, {10, 7, 5, 3, 2, 1}}, // and so is a first gap of 10
        {16, {12, 11, 8, 6, 4, 3, 2, 1}},
        {19, {14, 11, 8, 6, 4, 3, 2, 1}},
    };
    // Each gap is the previous one times 10 / 13, rounded down, starting from the count. For 16
    // that is 12, then 120 / 13 = 9, which is replaced by 11, then 110 / 13 = 8. For 19 it is 14,
    // then 10, again replaced by 11.
    for (const auto& c : cases) {
        EXPECT_EQ(CombSortGaps(c.n), c.gaps) << c.n;
    }
}

TEST(CIntArray, SortByTextOrdersIndicesAndLeavesTheListAlone) {
    CCharArrayW list;
    const char16_t* items[] = {u"delta", u"か", u"Bravo", u"alpha", u"が", u"echo", u"Charlie",
                               u"あ",    u"b2", u"a1",    u"ｚ",    u"12", u"9"};
    for (const char16_t* item : items) {
        list.Add(item);
    }
    CIntArray order;
    order.SortByText(list);
    std::vector<std::u16string> sorted;
    for (int i = 0; i < order.GetCount(); ++i) {
        sorted.emplace_back(list.GetAt(order.GetAt(i)));
    }
    // Digits compare as text, so 12 precedes 9. Case does not separate words, and the full-width
    // letter sorts with the Latin ones, ahead of the kana.
    EXPECT_EQ(sorted, (std::vector<std::u16string>{u"12", u"9", u"a1", u"alpha", u"b2", u"Bravo",
                                                   u"Charlie", u"delta", u"echo", u"ｚ", u"あ",
                                                   u"か", u"が"}));
    EXPECT_EQ(std::u16string(list.GetAt(0)), u"delta");
}

TEST(CIntArray, SortByTextNeverExchangesTextsThatCompareEqual) {
    // The first two pairs are the same texts in opposite order. If either text ranked before the
    // other, one of the two would come back as 1, 0.
    const std::vector<std::u16string> pairs[] = {
        {u"ABC", u"abc"},
        {u"abc", u"ABC"},
        {u"ア", u"あ"},
        {u"ａ", u"a"},
    };
    for (const auto& pair : pairs) {
        CCharArrayW list;
        list.Add(pair[0].c_str());
        list.Add(pair[1].c_str());
        CIntArray order;
        order.SortByText(list);
        EXPECT_EQ(ValuesOf(order), (std::vector<int>{0, 1}));
    }
}

} // namespace
