#pragma once
// A growable list of 32-bit integers with the statistics the reports use.
#include <cstdint>
#include <vector>

class CCharArrayW;

class CIntArray {
public:
    CIntArray();
    CIntArray(const CIntArray&) = delete;
    CIntArray& operator=(const CIntArray&) = delete;
    virtual ~CIntArray();

    void Add(int v);
    void CopyTo(CIntArray& other) const;
    void FillIdentity(int n);
    void RemoveAll();
    int GetCount() const { return count; }
    int GetCapacity() const { return capacity; }
    int GetAt(int i) const;
    void SetAt(int i, int v);
    void Swap(int i, int j);
    void SortByText(const CCharArrayW& list);
    long long Sum() const;
    int Average() const;
    double AverageDouble() const;
    int Max() const;
    int Min() const;
    int CountAtMost(int bound) const;

private:
    int32_t* values = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;
    int32_t growthBase = 10;
};

// The gaps of the comb sort that SortByText runs over n items, up to and including the first
// gap of 1 (further gap-1 passes follow while a pass still exchanges); empty below two items.
std::vector<int> CombSortGaps(int n);
