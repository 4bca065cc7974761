#include "platform/CollationShortcut.h"

#include "platform/Collation.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <unicode/ucol.h>
#include <vector>

namespace {

// The plain ICU comparison that the shortcut must reproduce exactly.
class IcuOracle {
public:
    IcuOracle() {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(ucol_open(kCollationLocale, &status));
        ucol_setStrength(collator.get(), UCOL_SECONDARY);
    }
    int Compare(const std::u16string& a, const std::u16string& b) const {
        return ucol_strcoll(collator.get(), a.c_str(), -1, b.c_str(), -1);
    }

private:
    struct Closer {
        void operator()(UCollator* c) const { ucol_close(c); }
    };
    std::unique_ptr<UCollator, Closer> collator;
};

// Checks one ordered pair both ways; counts the answers the shortcut gave on its own.
class ExactnessCheck {
public:
    void Pair(const std::u16string& a, const std::u16string& b) {
        Direction(a, b);
        Direction(b, a);
    }
    int decided = 0;       // by the first differing units
    int decidedByKeys = 0; // by the prefix keys

private:
    void Direction(const std::u16string& a, const std::u16string& b) {
        const int expected = oracle.Compare(a, b);
        const int shortcut = CompareByAsciiPrimary(a.c_str(), b.c_str());
        if (shortcut != kCollationUndecided) {
            ++decided;
            EXPECT_EQ(shortcut, expected) << Show(a) << " vs " << Show(b);
        }
        const int byKeys = CompareCollationPrefixKeys(MakeCollationPrefixKey(a.c_str()),
                                                      MakeCollationPrefixKey(b.c_str()));
        if (byKeys != kCollationUndecided) {
            ++decidedByKeys;
            EXPECT_EQ(byKeys, expected) << "keys of " << Show(a) << " vs " << Show(b);
        }
        EXPECT_EQ(CompareCollated(a.c_str(), b.c_str()), expected) << Show(a) << " vs " << Show(b);
    }
    static std::string Show(const std::u16string& text) {
        std::string shown;
        for (char16_t c : text) {
            shown += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c))
                                           : "\\u" + std::to_string(static_cast<int>(c));
        }
        return shown;
    }
    IcuOracle oracle;
};

// Units that exercise every branch: ASCII of each kind, control characters, characters that form
// contractions or expand, combining marks, kana of both kinds and widths, kanji, full-width forms.
const std::u16string kAlphabet = u"09 -:/\t\x01\x7f.,'\"=+@_~aAbBlLmMzZ"
                                 u"\u00B7\u0387\u0301\u3099\uFDD1\u00E9\u00C6\u00DF"
                                 u"あアｱがカーゝ々漢字ＡａＬｌ１０－＝";

std::u16string RandomText(std::mt19937& random, int maxLength) {
    std::u16string text;
    const int length = static_cast<int>(random() % static_cast<unsigned>(maxLength + 1));
    for (int i = 0; i < length; ++i) {
        text.push_back(kAlphabet[random() % kAlphabet.size()]);
    }
    return text;
}

// A variant sharing a prefix with text: one unit changed, cut, or extended.
std::u16string Variant(std::mt19937& random, const std::u16string& text) {
    std::u16string other = text.substr(0, random() % (text.size() + 1));
    other += RandomText(random, 4);
    return other;
}

} // namespace

TEST(CollationShortcut, AgreesWithIcuOnGeneratedTexts) {
    std::mt19937 random(715);
    ExactnessCheck check;
    for (int i = 0; i < 40000; ++i) {
        const std::u16string a = RandomText(random, 8);
        check.Pair(a, Variant(random, a));
        check.Pair(a, RandomText(random, 8));
    }
    EXPECT_GT(check.decided, 0);
    EXPECT_GT(check.decidedByKeys, 0);
}

TEST(CollationShortcut, AgreesWithIcuForEveryAsciiPairWhateverFollows) {
    // What follows the first difference must never matter once the shortcut decides: tails that
    // sort high, combine with the character before them, or compare only at lower strengths.
    const std::u16string tails[] = {u"", u"~", u"\u00B7", u"\u0301", u"ー", u"\x01z", u"漢"};
    ExactnessCheck check;
    for (char16_t x = 0x20; x < 0x7F; ++x) {
        for (char16_t y = 0x20; y < 0x7F; ++y) {
            for (const std::u16string& tail : tails) {
                check.Pair(u"20" + std::u16string(1, x) + tail, u"20" + std::u16string(1, y));
            }
        }
    }
    EXPECT_GT(check.decided, 0);
    EXPECT_GT(check.decidedByKeys, 0);
}

// Keys reach the first 16 characters, past the date and hour; the rank of a character stands
// for its case variants too, so a key decides past a case difference.
TEST(CollationShortcut, KeysDecideAcrossCaseDifferencesAndStopAtUnrankedCharacters) {
    const struct {
        std::u16string a, b;
        int expected;
    } cases[] = {
        {u"aX", u"Ab", 1},
        {u"ABCDEFGHIJKMNOPa", u"abcdefghijkmnopb", -1},
        {u"ABCDEFGHIJKMNOPQa", u"abcdefghijkmnopqb", kCollationUndecided},
        {u"xLa", u"xlb", kCollationUndecided}, // L and l start a contraction
        {u"2013-05-17 12:34:56", u"2013-05-17 12:35:00", -1},
        {u"2013-05-17 12:34:56", u"2013-05-17 12:34:57", kCollationUndecided},
        {u"ab\u3042c", u"ab\u3042d", kCollationUndecided},
        {u"ab", u"abc", kCollationUndecided},
        {u"same", u"same", kCollationUndecided},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareCollationPrefixKeys(MakeCollationPrefixKey(c.a.c_str()),
                                             MakeCollationPrefixKey(c.b.c_str())),
                  c.expected);
    }
}

TEST(CollationShortcut, DecidesEveryPairOfRowsThatDifferInDateAndTime) {
    std::mt19937 random(2026);
    auto two = [&random](int limit) {
        const unsigned value = random() % static_cast<unsigned>(limit);
        return std::u16string{static_cast<char16_t>(u'0' + value / 10),
                              static_cast<char16_t>(u'0' + value % 10)};
    };
    std::vector<std::u16string> rows;
    for (int i = 0; i < 300; ++i) {
        std::u16string row = u"20" + two(25) + u"-" + two(12) + u"-" + two(28) + u" " + two(24) +
                             u":" + two(60) + u":" + two(60);
        row +=
            u"\tPLAYER" + two(37) + u"\t3\t1\tライバル" + two(53) +
            u"\t=IF(C/*★*/>D/*★*/,1,0)\t=IF(C/*★*/<D/*★*/,1,0)\t=HYPERLINK(\"/r/m.prd\",\"LINK\")";
        rows.push_back(row);
    }
    ExactnessCheck check;
    int differentDates = 0;
    int differentMinutes = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i + 1; j < rows.size(); ++j) {
            differentDates += rows[i].compare(0, 19, rows[j], 0, 19) != 0 ? 2 : 0;
            differentMinutes += rows[i].compare(0, 16, rows[j], 0, 16) != 0 ? 2 : 0;
            check.Pair(rows[i], rows[j]);
        }
    }
    EXPECT_GE(check.decided, differentDates);
    EXPECT_GE(check.decidedByKeys, differentMinutes);
}
