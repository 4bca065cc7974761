/*
 * Checks a list of UTF-16 texts: how its storage grows, how it splits and joins text, and how it
 * sorts items and writes their rank into them. AddItems fills a list and ItemsOf copies it out
 * again, so that the expectations compare contents and not pointers. Several methods answer 0 for
 * success or yes and -1 for failure or no, which is why many checks compare with 0.
 */
#include "foundation/CCharArrayW.h"

#include "foundation/CCharW.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

void AddItems(CCharArrayW& list, std::initializer_list<const char16_t*> items) {
    for (const char16_t* item : items) {
        list.Add(item);
    }
}

std::vector<std::u16string> ItemsOf(const CCharArrayW& list) {
    std::vector<std::u16string> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        items.emplace_back(list.GetAt(i));
    }
    return items;
}

TEST(CCharArrayW, GrowsByBasePlusCapacityTimesTwoAndRemoveAllStartsAgain) {
    CCharArrayW list;
    EXPECT_EQ(list.GetCapacity(), 200);
    std::vector<int64_t> capacities;
    for (int i = 0; i < 2001; ++i) {
        list.Add(u"ab");
        if (capacities.empty() || capacities.back() != list.GetCapacity()) {
            capacities.push_back(list.GetCapacity());
        }
    }
    // Each step is (200 + old capacity) * 2: 200 gives 800, 800 gives 2000, and 2000 gives 4400.
    // The 2001st item is the one that forces the last step.
    EXPECT_EQ(capacities, (std::vector<int64_t>{200, 800, 2000, 4400}));
    EXPECT_EQ(list.GetTotalLength(), 2 * 2001);
    EXPECT_EQ(std::u16string(list.GetAt(2000)), u"ab");

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCapacity(), 200);
    EXPECT_EQ(list.GetTotalLength(), 0);
}

// Over five million units: the texts fill several of the largest blocks, each one cut where the
// next item no longer fits.
TEST(CCharArrayW, TextsSpreadOverManyBlocksStayIntact) {
    const auto itemText = [](int i) {
        // Between 0 and 40 dashes vary the item lengths, so the block ends fall at different
        // places within the sequence.
        const std::string ascii = std::to_string(i) + std::string(static_cast<size_t>(i % 41), '-');
        return std::u16string(ascii.begin(), ascii.end());
    };
    CCharArrayW list;
    for (int i = 0; i < 200000; ++i) {
        list.Add(itemText(i).c_str());
    }
    // The test proves something only if the texts really fill several blocks, so a smaller total
    // stops it here.
    ASSERT_GT(list.GetTotalLength(), 5000000);
    for (int i = 0; i < list.GetCount(); ++i) {
        ASSERT_EQ(std::u16string(list.GetAt(i)), itemText(i)) << i;
    }
}

TEST(CCharArrayW, OutOfRangeReadsAnswerNeutralValues) {
    CCharArrayW list;
    AddItems(list, {u"abc"});
    // With one item, -1 and 1 are the nearest indexes outside the list on either side.
    EXPECT_EQ(std::u16string(list.GetAt(-1)), u"");
    EXPECT_EQ(std::u16string(list.GetAt(1)), u"");
    EXPECT_EQ(list.GetLengthAt(0), 3);
    EXPECT_EQ(list.GetLengthAt(1), -1);
    EXPECT_EQ(list.GetLengthAt(-1), -1);
    EXPECT_EQ(list.GetIntAt(1), -1);
}

TEST(CCharArrayW, GetIntAtAcceptsOnlyWholeNonNegativeNumbers) {
    CCharArrayW list;
    AddItems(list, {u"12", u"007", u"-3", u"", u"1 ", u" 5", u"x", u"99999999999"});
    // A leading space is accepted and a trailing one is not. A number too large for an int is held
    // at 2147483647, while text that is no number gives the same -1 as a bad index.
    const int expected[] = {12, 7, -1, -1, -1, 5, -1, 2147483647};
    for (int i = 0; i < list.GetCount(); ++i) {
        EXPECT_EQ(list.GetIntAt(i), expected[i]) << i;
    }
}

TEST(CCharArrayW, AddUniqueRefusesEmptyAndKnownTexts) {
    CCharArrayW list;
    // 0 means the text was added, 1 that it was refused.
    EXPECT_EQ(list.AddUnique(u"a"), 0);
    EXPECT_EQ(list.AddUnique(u"a"), 1);
    EXPECT_EQ(list.AddUnique(u""), 1);
    EXPECT_EQ(list.AddUnique(u"A"), 0); // exact comparison
    EXPECT_EQ(ItemsOf(list), (std::vector<std::u16string>{u"a", u"A"}));
    // The 0 means found and is no index: this item stands at position 1.
    EXPECT_EQ(list.HasItem(u"A"), 0);
    EXPECT_EQ(list.HasItem(u"b"), -1);
}

TEST(CCharArrayW, AssignReplacesAndAddAllAppends) {
    CCharArrayW source;
    AddItems(source, {u"x", u"yz"});
    CCharArrayW list;
    AddItems(list, {u"old"});
    list.AddAll(source);
    EXPECT_EQ(ItemsOf(list), (std::vector<std::u16string>{u"old", u"x", u"yz"}));
    list.Assign(source);
    EXPECT_EQ(ItemsOf(list), (std::vector<std::u16string>{u"x", u"yz"}));
    // 1 + 2 units; the length of the replaced items is no longer counted.
    EXPECT_EQ(list.GetTotalLength(), 3);
}

TEST(CCharArrayW, SplitKeepsOrDropsEmptyParts) {
    const struct {
        std::u16string text, sep;
        int keepEmpty;
        int result;
        std::vector<std::u16string> items;
    } cases[] = {
        {u"a,,b", u",", 0, 0, {u"a", u"b"}},
        {u"a,,b", u",", 1, 0, {u"a", u"", u"b"}},
        {u"", u",", 0, -1, {}},
        {u"", u",", 1, 0, {u""}},
        {u",a,", u",", 1, 0, {u"", u"a", u""}},
        {u"1\r\n2\r\n", u"\r\n", 0, 0, {u"1", u"2"}},
        {u"a,b", u"", 0, 0, {u"a,b"}}, // an empty separator leaves the text whole
    };
    for (const auto& c : cases) {
        CCharArrayW list;
        // The result tells whether the list holds an item after the call. An empty text gives -1
        // when empty parts are dropped but 0 when they are kept, since it then yields one empty
        // item.
        EXPECT_EQ(list.Split(c.text.c_str(), c.sep.c_str(), c.keepEmpty), c.result);
        EXPECT_EQ(ItemsOf(list), c.items);
    }

    CCharArrayW list;
    AddItems(list, {u"kept"});
    EXPECT_EQ(list.Split(u"", u",", 0), 0); // not emptied first, so the list still has an item
    EXPECT_EQ(ItemsOf(list), (std::vector<std::u16string>{u"kept"}));
}

TEST(CCharArrayW, JoinLinesEndsEveryItemWithCrLf) {
    CCharArrayW list;
    CCharW out(u"previous");
    // The old text of the target is replaced even when there is no item to join.
    list.JoinLines(out);
    EXPECT_EQ(std::u16string(out.GetText()), u"");

    AddItems(list, {u"a", u"", u"b"});
    list.JoinLines(out);
    EXPECT_EQ(std::u16string(out.GetText()), u"a\r\n\r\nb\r\n");
    // The capacity is exactly the text's length: 3 + 2 + 3 units, line ends included.
    EXPECT_EQ(out.GetCapacity(), 8);
}

TEST(CCharArrayW, JoinStemsDropsExtensionsAndNeighbouringRepeats) {
    const struct {
        std::vector<std::u16string> items;
        std::u16string joined;
    } cases[] = {
        {{u"a.prd", u"a.txt", u"b.prd"}, u"a\r\nb\r\n"},
        {{u"a.prd", u"b.prd", u"a.txt"}, u"a\r\nb\r\na\r\n"},
        {{u"/r/x.y/name", u"/r/x.y/name.tar.gz"}, u"/r/x.y/name\r\n/r/x.y/name.tar\r\n"},
        {{u"/d/試合.prd", u"/d/試合.csv", u"/d/試合"}, u"/d/試合\r\n"},
    };
    // A stem is dropped only when it equals the one just before it, so a, b, a keeps all three.
    // Only the last extension goes (name.tar.gz becomes name.tar), and the dot in the folder x.y
    // does not count as one.
    for (const auto& c : cases) {
        CCharArrayW list;
        for (const std::u16string& item : c.items) {
            list.Add(item.c_str());
        }
        CCharW out;
        list.JoinStems(out);
        EXPECT_EQ(std::u16string(out.GetText()), c.joined);
    }

    CCharArrayW longPaths;
    // The two paths first differ after more than 600 units, so a join that cut them or compared
    // only their beginnings would lose a line.
    const std::u16string folder = u"/" + std::u16string(600, u'd') + u"/";
    longPaths.Add((folder + u"a.prd").c_str());
    longPaths.Add((folder + u"b.prd").c_str());
    CCharW out;
    longPaths.JoinStems(out);
    EXPECT_EQ(std::u16string(out.GetText()), folder + u"a\r\n" + folder + u"b\r\n");
}

TEST(CCharArrayW, SortAndNumberPutsTheRankIntoEachItem) {
    CCharArrayW list;
    AddItems(list, {u"b/*★*/", u"a/*★*/", u"C/*★*/-/*★*/", u"ア no marker"});
    list.SortAndNumber();
    // The order ignores case, as C would otherwise come before a and b. The rank goes into both
    // markers of C, and an item without a marker is left as it is.
    EXPECT_EQ(ItemsOf(list), (std::vector<std::u16string>{u"a1", u"b2", u"C3-3", u"ア no marker"}));
}

TEST(CCharArrayW, SortAndNumberReplacesMarkersOnlyInTheGivenCells) {
    CCharArrayW list;
    AddItems(list, {u"b/*★*/\t/*★*/\tx/*★*/\t/*★*/", u"a/*★*/\t/*★*//*★*/", u"c/*★*/"});
    // Cells are counted from 0 and separated by tabs, so the markers in cells 0 and 3 stay. Both
    // markers in cell 1 of the first item become its rank, giving 11; the item starting with c has
    // no cell 1 and keeps its marker.
    list.SortAndNumber(RankCells{1, 2});
    EXPECT_EQ(ItemsOf(list),
              (std::vector<std::u16string>{u"a/*★*/\t11", u"b/*★*/\t2\tx2\t/*★*/", u"c/*★*/"}));
}

TEST(CCharArrayW, RanksLongerThanTheMarkerGrowTheirItems) {
    CCharArrayW list;
    for (int i = 0; i < 100000; ++i) {
        // The first 7 units are x, the 5-unit marker and y; the rest of the literal is not added.
        list.AddN(u"x/*★*/y and more", 7);
    }
    list.SortAndNumber();
    EXPECT_EQ(std::u16string(list.GetAt(99998)), u"x99999y");
    // 99999 is as long as the marker, but 100000 needs one unit more, so this item grows from 7 to
    // 8 units.
    EXPECT_EQ(std::u16string(list.GetAt(99999)), u"x100000y");
    EXPECT_EQ(list.GetLengthAt(99999), 8);
    CCharW joined;
    list.JoinLines(joined);
    // The total must follow the ranks' real lengths; each item then adds 2 units for its line end.
    EXPECT_EQ(joined.GetLength(), list.GetTotalLength() + 2 * list.GetCount());
    EXPECT_EQ(std::u16string(joined.GetText()).substr(0, 10), u"x1y\r\nx2y\r\n");
}

} // namespace
