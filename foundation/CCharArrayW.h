#pragma once
// A growable list of owned UTF-16 texts.
#include <cstdint>

class CCharW;

class CCharArrayW {
public:
    CCharArrayW();
    CCharArrayW(const CCharArrayW&) = delete;
    CCharArrayW& operator=(const CCharArrayW&) = delete;
    virtual ~CCharArrayW();

    void Add(const char16_t* s);
    int AddUnique(const char16_t* s);
    void AddAll(const CCharArrayW& other);
    void Assign(const CCharArrayW& other);
    void RemoveAll();
    int GetCount() const { return count; }
    int GetCapacity() const { return capacity; }
    const char16_t* GetAt(int i) const;
    int GetLengthAt(int i) const;
    int GetIntAt(int i) const;
    int GetTotalLength() const { return totalLength; }
    int HasItem(const char16_t* s) const;
    int Split(const char16_t* text, const char16_t* sep, int keepEmpty);
    void JoinLines(CCharW& out) const;
    void JoinStems(CCharW& out) const;
    void SortAndNumber();

private:
    char16_t** items = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;
    int32_t totalLength = 0;
    int32_t growthBase = 200;

    void ReleaseItems();
    void AddPart(const char16_t* part, int keepEmpty);
};
