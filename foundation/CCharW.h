#pragma once
// The one text type: a growable buffer of UTF-16 code units with a terminating 0.
#include <cstdint>
#include <memory>

class CCharW {
public:
    CCharW();
    explicit CCharW(int capacity);
    explicit CCharW(const char16_t* s);
    CCharW(const CCharW&) = delete;
    CCharW& operator=(const CCharW&) = delete;
    virtual ~CCharW();

    // Access and assignment
    char16_t* GetText() { return textStart; }
    const char16_t* GetText() const { return textStart; }
    int GetLength() const;
    int GetCapacity() const { return capacity; }
    void Allocate(int n);
    void SetText(const char16_t* s);
    void SetText(const CCharW& other) { SetText(other.GetText()); }
    void SetTextN(const char16_t* s, int n);
    void SetUtf8(const char* bytes);
    void SetInt(int v);

    // Appending (exact-fit growth)
    void Append(const char16_t* s);
    void Append(const CCharW& other) { Append(other.GetText()); }
    void AppendN(const char16_t* s, int n);
    void AppendInt(int v);
    void AppendIntPadded(int v, int digits);
    void AppendUInt64(unsigned long long v);
    void AppendDouble(double x);
    void AppendDouble2(double x);
    void TrimDecimalZeros();
    void SetDuration(long long hundredths);

    // Fast append run
    void BeginBuild(int n);
    void BuildAppend(const char16_t* s);
    void EndBuild();
    int GetRoom() const { return room; }

    // Cutting
    void SkipChars(int n);
    void Truncate(int n);
    void DropLast();

    // Comparison and search
    int Compare(const char16_t* s) const;
    int CompareNoCase(const char16_t* s) const;
    // Like Compare, 0 means yes (the text starts with, ends with, holds s) and -1 means no.
    int StartsWith(const char16_t* s) const;
    int EndsWith(const char16_t* s) const;
    int Contains(const char16_t* s) const;
    int Find(const char16_t* s, int fromEnd) const; // -1 when absent
    int IsAsciiLetters() const;
    int ToInt(int base) const;

    // Splitting and replacing
    int SkipPast(const char16_t* sep);
    int SplitAt(const char16_t* sep, CCharW& head);
    int CutAt(const char16_t* sep, int fromEnd);
    int ReplaceAll(const char16_t* find, const char16_t* repl);
    int MakeFileNameSafe();

    // Status of the last file operation reported into this buffer (0 or a message number).
    int32_t lastError = 0;

private:
    char16_t* storage = nullptr;
    char16_t* textStart = nullptr;
    int32_t capacity = 0;
    int32_t room = 0;

    std::unique_ptr<char16_t[]> TakeStorage(int n);
};

// The byte-string counterpart; only constructed and destroyed.
class CCharM {
public:
    CCharM();
    CCharM(const CCharM&) = delete;
    CCharM& operator=(const CCharM&) = delete;
    virtual ~CCharM();

private:
    int32_t reserved = 0;
    char* storage = nullptr;
    char* textStart = nullptr;
    int32_t capacity = 0;
};

// Length of a 0-terminated UTF-16 text.
int TextLength(const char16_t* s);

// The run-time library's wide string-to-long conversion with a 32-bit long: leading white space,
// a sign and (base 0 or 16) a 0x prefix are accepted; out-of-range values clamp to the 32-bit
// limits. *end is set behind the last digit used, or to s when nothing was converted.
int WideToLong(const char16_t* s, const char16_t** end, int base);
