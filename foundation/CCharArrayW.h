#pragma once
// A growable list of owned UTF-16 texts.
#include "platform/LargeBlocks.h"

#include <cstdint>
#include <string>
#include <vector>

class CCharW;

// The cells of an item (separated by TAB, counted from 0) in which SortAndNumber replaces rank
// markers; a marker elsewhere is data and stays. By default the whole item.
struct RankCells {
    int first = 0;
    int last = INT32_MAX;
};

class CCharArrayW {
public:
    CCharArrayW();
    CCharArrayW(const CCharArrayW&) = delete;
    CCharArrayW& operator=(const CCharArrayW&) = delete;
    virtual ~CCharArrayW();

    // Adding throws std::bad_alloc when memory runs out or the list holds as many items as an
    // int counts; the list is then as before.
    void Add(const char16_t* s);
    // Adds the first length units of s, which the caller knows to hold no 0.
    void AddN(const char16_t* s, int length);
    int AddUnique(const char16_t* s);
    void AddAll(const CCharArrayW& other);
    void Assign(const CCharArrayW& other);
    void RemoveAll();
    int GetCount() const { return count; }
    int64_t GetCapacity() const { return capacity; }
    const char16_t* GetAt(int i) const;
    int GetLengthAt(int i) const;
    int GetIntAt(int i) const;
    int64_t GetTotalLength() const { return totalLength; }
    int HasItem(const char16_t* s) const;
    int Split(const char16_t* text, const char16_t* sep, int keepEmpty);
    void JoinLines(CCharW& out) const;
    void JoinStems(CCharW& out) const;
    void SortAndNumber(RankCells cells = {});

private:
    struct Item {
        char16_t* text;
        int32_t length;
    };

    Item* items = nullptr;
    int64_t capacity = 0;
    int32_t count = 0;
    int64_t totalLength = 0;
    int32_t growthBase = 200;
    // The texts are copied into large blocks that the list owns: tens of thousands of small
    // allocations each would cost more than reading as many files.
    std::vector<LargeBlock<char16_t>> blocks;
    char16_t* blockFree = nullptr;
    int32_t blockRoom = 0;
    int32_t lastBlockSize = 0;

    char16_t* StoreCopy(const char16_t* s, int length);
    // Replaces the item's rank markers within cells by rank, in place when the rank is no longer
    // than a marker.
    void PutRank(Item& item, int rank, RankCells cells, std::u16string& scratch);
    void ReleaseItems();
    void AddPart(const char16_t* part, int keepEmpty);
};
