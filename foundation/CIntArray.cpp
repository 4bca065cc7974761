/*
 * Keeps 32-bit integers in a hand-managed buffer that is replaced by a larger one when Add finds
 * it full. SortByText turns the array into an index list: it drops the old values, fills in 0 to
 * n-1 and reorders these with a comb sort until values[k] is the position in the text list of the
 * k-th text in collation order. GetAt checks its index and gives 0 outside the range, while SetAt
 * and Swap rely on the caller to pass 0 to count - 1.
 */
#include "foundation/CIntArray.h"

#include "foundation/CCharArrayW.h"
#include "platform/Collation.h"
#include "platform/CollationShortcut.h"

#include <algorithm>
#include <cstdint>

CIntArray::CIntArray() {
    values = new int32_t[growthBase];
    capacity = growthBase;
}

CIntArray::~CIntArray() {
    delete[] values;
}

void CIntArray::Add(int v) {
    if (count >= capacity) {
        // The capacity runs 10, 40, 100, 220: (10 + 10) * 2 = 40, then (10 + 40) * 2 = 100.
        const int newCapacity = (growthBase + capacity) * 2;
        int32_t* newValues = new int32_t[newCapacity];
        std::copy(values, values + count, newValues);
        delete[] values;
        values = newValues;
        capacity = newCapacity;
    }
    values[count++] = v;
}

void CIntArray::CopyTo(CIntArray& other) const {
    for (int i = 0; i < count; ++i) {
        other.Add(values[i]);
    }
}

void CIntArray::FillIdentity(int n) {
    for (int i = 0; i < n; ++i) {
        Add(i);
    }
}

void CIntArray::RemoveAll() {
    delete[] values;
    values = new int32_t[growthBase];
    capacity = growthBase;
    count = 0;
}

int CIntArray::GetAt(int i) const {
    return (i >= 0 && i < count) ? values[i] : 0;
}

void CIntArray::SetAt(int i, int v) {
    values[i] = v;
}

void CIntArray::Swap(int i, int j) {
    std::swap(values[i], values[j]);
}

// For n = 24 the gaps are 18, 13, 11, 8, 6, 4, 3, 2, 1; after 13 the division gives 10, which is
// raised to 11. For n = 2 the first gap is already 1 and the loop is skipped.
std::vector<int> CombSortGaps(int n) {
    std::vector<int> gaps;
    if (n < 2) {
        return gaps;
    }
    // The first gap is used as computed; later gaps of 9 or 10 become 11.
    for (int gap = n * 10 / 13; gap != 1;) {
        gaps.push_back(gap);
        gap = gap * 10 / 13;
        if (gap == 9 || gap == 10) {
            gap = 11;
        }
    }
    gaps.push_back(1);
    return gaps;
}

namespace {

// An item as the sort sees it: its text, and a key that orders most pairs without reading the
// text.
struct SortEntry {
    CollationPrefixKey key;
    const char16_t* text;
};

bool SortsAfter(const SortEntry& first, const SortEntry& second) {
    const int byKeys = CompareCollationPrefixKeys(first.key, second.key);
    if (byKeys != kCollationUndecided) {
        return byKeys > 0;
    }
    // Equal texts do not count as after; otherwise equal neighbours would be exchanged in every
    // pass and the closing loop of SortByText would never end.
    return CompareCollated(first.text, second.text) > 0;
}

// One comb-sort pass over the indices, with their entries exchanged alongside; returns the
// number of exchanges.
int CombPass(int32_t* indices, std::vector<SortEntry>& entries, int gap) {
    const int n = static_cast<int>(entries.size());
    int swaps = 0;
    for (int j = 0; j + gap < n; ++j) {
        if (SortsAfter(entries[j], entries[j + gap])) {
            std::swap(indices[j], indices[j + gap]);
            std::swap(entries[j], entries[j + gap]);
            ++swaps;
        }
    }
    return swaps;
}

} // namespace

void CIntArray::SortByText(const CCharArrayW& list) {
    RemoveAll();
    FillIdentity(list.GetCount());
    std::vector<SortEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        entries.push_back({MakeCollationPrefixKey(list.GetAt(i)), list.GetAt(i)});
    }
    int lastSwaps = 0;
    for (int gap : CombSortGaps(count)) {
        lastSwaps = CombPass(values, entries, gap);
    }
    // A gap-1 pass without an exchange proves that neighbours are in order; below two items there
    // is no pass and lastSwaps stays 0.
    while (lastSwaps > 0) {
        lastSwaps = CombPass(values, entries, 1);
    }
}

long long CIntArray::Sum() const {
    long long sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += values[i];
    }
    return sum;
}

int CIntArray::Average() const {
    return count == 0 ? 0 : static_cast<int>(Sum() / count);
}

double CIntArray::AverageDouble() const {
    if (count == 0) {
        return 0.0;
    }
    return static_cast<double>(static_cast<unsigned long long>(Sum())) / count;
}

int CIntArray::Max() const {
    int largest = -1;
    for (int i = 0; i < count; ++i) {
        largest = std::max(largest, values[i]);
    }
    return largest;
}

int CIntArray::Min() const {
    if (count == 0) {
        return -1;
    }
    const int smallest = *std::min_element(values, values + count);
    // Negative values are reported as 0, so -1 is left to mean an empty array: -5 and 3 give 0.
    return std::max(smallest, 0);
}

int CIntArray::CountAtMost(int bound) const {
    return static_cast<int>(
        std::count_if(values, values + count, [bound](int v) { return v <= bound; }));
}
