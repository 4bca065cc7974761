#include "platform/CollationShortcut.h"

#include "platform/Collation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unicode/ucol.h>
#include <unicode/uset.h>
#include <vector>

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7E;
constexpr char16_t kAsciiEnd = 0x80;
constexpr uint8_t kNoRank = 0;

// Why the shortcut is exact: the two texts agree unit for unit up to the first difference, and
// those units are ASCII. A character that starts, continues or follows as context in no
// multi-character mapping of the collator, and that maps to exactly one collation element with a
// primary weight, contributes that weight alone, whatever stands around it. So the primary weights
// of both texts agree up to the differing characters, and there they differ: the first primary
// difference decides, before any secondary difference is looked at. Every other case (control
// characters, equal primaries such as a and A, L and l, which start the contraction with the
// middle dot, and anything outside ASCII) goes to the full comparison.
class AsciiPrimaryRanks {
public:
    AsciiPrimaryRanks() {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = ucol_open(kCollationLocale, &status);
        if (U_SUCCESS(status)) {
            ucol_setStrength(collator, UCOL_PRIMARY);
            Build(collator);
        }
        ucol_close(collator);
    }

    uint8_t RankOf(char16_t c) const { return c < kAsciiEnd ? ranks[c] : kNoRank; }

private:
    void Build(const UCollator* collator) {
        UErrorCode status = U_ZERO_ERROR;
        // Numeric ordering would weigh runs of digits, not single characters.
        if (ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) != UCOL_OFF ||
            U_FAILURE(status)) {
            return;
        }
        std::array<bool, kAsciiEnd> excluded{};
        if (!FindMappingParts(collator, excluded)) {
            return;
        }
        std::vector<char16_t> usable;
        for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
            if (!excluded[c] && !IsIgnorable(collator, c)) {
                usable.push_back(c);
            }
        }
        auto before = [collator](char16_t x, char16_t y) { return Compare(collator, x, y) < 0; };
        std::sort(usable.begin(), usable.end(), before);
        uint8_t rank = kNoRank;
        for (size_t i = 0; i < usable.size(); ++i) {
            if (i == 0 || before(usable[i - 1], usable[i])) {
                ++rank;
            }
            ranks[usable[i]] = rank;
        }
    }

    static int Compare(const UCollator* collator, char16_t x, char16_t y) {
        return ucol_strcoll(collator, &x, 1, &y, 1);
    }

    static bool IsIgnorable(const UCollator* collator, char16_t c) {
        return ucol_strcoll(collator, &c, 1, nullptr, 0) == UCOL_EQUAL;
    }

    // Marks the ASCII characters that take part in a contraction or a context reached through
    // ASCII only, or that expand to several collation elements. False when the sets are unknown.
    static bool FindMappingParts(const UCollator* collator, std::array<bool, kAsciiEnd>& excluded) {
        UErrorCode status = U_ZERO_ERROR;
        USet* contractions = uset_openEmpty();
        USet* expansions = uset_openEmpty();
        ucol_getContractionsAndExpansions(collator, contractions, expansions, true, &status);
        const bool known = U_SUCCESS(status) && MarkLeadingAscii(contractions, excluded) &&
                           MarkLeadingAscii(expansions, excluded);
        uset_close(contractions);
        uset_close(expansions);
        return known;
    }

    // Marks the ASCII characters of every item up to its first non-ASCII unit.
    static bool MarkLeadingAscii(const USet* set, std::array<bool, kAsciiEnd>& excluded) {
        const int32_t count = uset_getItemCount(set);
        for (int32_t i = 0; i < count; ++i) {
            UChar32 start = 0;
            UChar32 end = 0;
            std::array<UChar, 64> text{};
            UErrorCode status = U_ZERO_ERROR;
            const int32_t length = uset_getItem(set, i, &start, &end, text.data(),
                                                static_cast<int32_t>(text.size()), &status);
            if (U_FAILURE(status)) {
                return false;
            }
            if (length == 0) {
                for (UChar32 c = start; c <= end && c < kAsciiEnd; ++c) {
                    excluded[c] = true;
                }
                continue;
            }
            for (int32_t k = 0; k < length && text[k] < kAsciiEnd; ++k) {
                excluded[text[k]] = true;
            }
        }
        return true;
    }

    std::array<uint8_t, kAsciiEnd> ranks{};
};

const AsciiPrimaryRanks& Ranks() {
    static const AsciiPrimaryRanks ranks;
    return ranks;
}

constexpr int kKeyBytes = 16;
constexpr int kWordBytes = 8;
constexpr int kByteBits = 8;

// Compares two key words that differ: the first differing byte decides when neither text's
// ranked characters ended before it.
int CompareKeyWords(uint64_t a, uint64_t b) {
    const int shift = kByteBits * (kWordBytes - 1) - (std::countl_zero(a ^ b) & ~(kByteBits - 1));
    const uint64_t rankA = (a >> shift) & 0xFF;
    const uint64_t rankB = (b >> shift) & 0xFF;
    if (rankA == kNoRank || rankB == kNoRank) {
        return kCollationUndecided;
    }
    return rankA < rankB ? -1 : 1;
}

} // namespace

int CompareByAsciiPrimary(const char16_t* a, const char16_t* b) {
    const AsciiPrimaryRanks& ranks = Ranks();
    size_t i = 0;
    while (a[i] == b[i] && a[i] != 0 && a[i] < kAsciiEnd) {
        ++i;
    }
    const uint8_t rankA = ranks.RankOf(a[i]);
    const uint8_t rankB = ranks.RankOf(b[i]);
    if (rankA == kNoRank || rankB == kNoRank || rankA == rankB) {
        return kCollationUndecided;
    }
    return rankA < rankB ? -1 : 1;
}

// Characters of equal rank have the same single primary weight, and each ranked character weighs
// the same wherever it stands; so up to the first differing rank both texts have the same primary
// weights, and that difference decides as above.
CollationPrefixKey MakeCollationPrefixKey(const char16_t* text) {
    const AsciiPrimaryRanks& ranks = Ranks();
    CollationPrefixKey key;
    for (int i = 0; i < kKeyBytes; ++i) {
        const uint64_t rank = ranks.RankOf(text[i]);
        if (rank == kNoRank) {
            break;
        }
        uint64_t& word = i < kWordBytes ? key.high : key.low;
        word |= rank << (kByteBits * (kWordBytes - 1 - i % kWordBytes));
    }
    return key;
}

int CompareCollationPrefixKeys(const CollationPrefixKey& a, const CollationPrefixKey& b) {
    if (a.high != b.high) {
        return CompareKeyWords(a.high, b.high);
    }
    if (a.low != b.low) {
        return CompareKeyWords(a.low, b.low);
    }
    return kCollationUndecided;
}
