/*
 * Holds a 0-terminated UTF-16 text in a heap buffer it owns. storage is where the buffer begins,
 * textStart where the text begins, and capacity counts the units that fit from textStart on,
 * without the terminator. Setting and appending work in place while the capacity suffices and
 * otherwise go through TakeStorage; cutting moves textStart or writes an earlier 0, so neither
 * allocates. Splitting, cutting and replacing rest on the same forward search. BeginBuild,
 * BuildAppend and EndBuild must run in that order, and in between textStart is a write cursor, so
 * the other methods don't see the built text.
 */
#include "foundation/CCharW.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstring>
#include <memory>

int TextLength(const char16_t* s) {
    int length = 0;
    while (s[length] != 0) {
        ++length;
    }
    return length;
}

namespace {

// Length of s, but no more than limit.
int BoundedLength(const char16_t* s, int limit) {
    int length = 0;
    while (length < limit && s[length] != 0) {
        ++length;
    }
    return length;
}

// memmove, because source and target may overlap: SetText may be given a later part of this same
// text.
void CopyUnits(char16_t* to, const char16_t* from, int count) {
    if (count > 0) {
        std::memmove(to, from, static_cast<size_t>(count) * sizeof(char16_t));
    }
}

} // namespace

CCharW::CCharW() : CCharW(0) {}

CCharW::CCharW(int capacity) {
    Allocate(capacity);
}

CCharW::CCharW(const char16_t* s) {
    const int length = TextLength(s);
    Allocate(length);
    CopyUnits(textStart, s, length + 1);
}

CCharW::~CCharW() {
    delete[] storage;
}

int CCharW::GetLength() const {
    return TextLength(textStart);
}

// The old storage that TakeStorage returns is dropped at once, so the old text is lost and
// pointers into it become invalid.
void CCharW::Allocate(int n) {
    TakeStorage(n);
}

// Puts a fresh storage of n + 1 units in place and hands back the old one, so that callers can
// still read from it (their source may be the old text) before it is released. When memory has
// run out, the text stays as it was.
std::unique_ptr<char16_t[]> CCharW::TakeStorage(int n) {
    char16_t* fresh = new char16_t[static_cast<size_t>(n) + 1];
    std::unique_ptr<char16_t[]> old(storage);
    storage = fresh;
    storage[0] = 0;
    textStart = storage;
    capacity = n;
    return old;
}

void CCharW::SetText(const char16_t* s) {
    const int length = TextLength(s);
    // Declared outside the if so that the old storage outlives the copy below; s may point into
    // it.
    std::unique_ptr<char16_t[]> old;
    if (length > capacity) {
        old = TakeStorage(length);
    }
    CopyUnits(textStart, s, length + 1);
}

// s needs a terminator only when it is shorter than n, since reading stops after n units. Growth
// goes by n, not by the units found.
void CCharW::SetTextN(const char16_t* s, int n) {
    const int length = BoundedLength(s, n);
    std::unique_ptr<char16_t[]> old;
    if (n > capacity) {
        old = TakeStorage(n);
    }
    CopyUnits(textStart, s, length);
    textStart[length] = 0;
}

void CCharW::SetUtf8(const char* bytes) {
    const int byteLength = static_cast<int>(std::strlen(bytes));
    // Well-formed UTF-8 gives at most one UTF-16 unit per byte, so two per byte leave ample room.
    if (2 * byteLength > capacity) {
        Allocate(2 * byteLength);
    }
    Utf8ToUtf16(bytes, byteLength, textStart, capacity);
}

void CCharW::Append(const char16_t* s) {
    AppendN(s, TextLength(s));
}

void CCharW::AppendN(const char16_t* s, int n) {
    const int length = GetLength();
    const int added = BoundedLength(s, n);
    std::unique_ptr<char16_t[]> old;
    // The need is reckoned with n even if s ends sooner; the surplus stays as capacity for later
    // appends.
    if (length + n > capacity) {
        const char16_t* oldText = textStart;
        old = TakeStorage(length + n);
        CopyUnits(textStart, oldText, length);
    }
    CopyUnits(textStart + length, s, added);
    textStart[length + added] = 0;
}

void CCharW::BeginBuild(int n) {
    Allocate(n);
    room = n;
}

// Appends at the cursor without measuring the text built so far, so a long run costs only the
// length of its pieces. room is what remains after this piece; at 0 or below the buffer grows to
// four times the length needed. After BeginBuild(4), a piece of 3 leaves room 1; a piece of 2
// makes it -1, so 4 * (3 + 2) = 20 units are taken and room becomes 20 - 2 - 3 = 15.
void CCharW::BuildAppend(const char16_t* s) {
    // During the run the text start is the cursor, always on the end of the text built so far.
    const int added = TextLength(s);
    room -= added;
    if (room <= 0) {
        const int oldLength = static_cast<int>(textStart - storage);
        const char16_t* oldText = storage;
        std::unique_ptr<char16_t[]> old = TakeStorage(4 * (oldLength + added));
        CopyUnits(storage, oldText, oldLength);
        // TakeStorage set textStart to the front; the cursor has to go back behind the copied
        // text.
        textStart = storage + oldLength;
        room = capacity - added - oldLength;
    }
    CopyUnits(textStart, s, added + 1);
    textStart += added;
}

// Moves textStart back from the cursor to the front, which makes the whole text visible again.
// capacity shrinks to the length, so the next longer text takes fresh storage.
void CCharW::EndBuild() {
    textStart = storage;
    capacity = GetLength();
}

// Cuts n units from the front without copying. capacity falls by the same n so that textStart +
// capacity still marks the last slot of the storage; n must not exceed the length.
void CCharW::SkipChars(int n) {
    textStart += n;
    capacity -= n;
}

void CCharW::Truncate(int n) {
    // The bound keeps the 0 inside the storage. An n past the current end changes nothing visible,
    // as the earlier 0 still ends the text.
    textStart[std::min(n, capacity)] = 0;
}

void CCharW::DropLast() {
    const int length = GetLength();
    if (length > 0) {
        Truncate(length - 1);
    }
}

int CCharW::Compare(const char16_t* s) const {
    const char16_t* t = textStart;
    // Testing only *t for 0 is enough: if s ends first, the units differ and the loop stops there
    // too.
    while (*t != 0 && *t == *s) {
        ++t;
        ++s;
    }
    if (*t == *s) {
        return 0;
    }
    return *t < *s ? -1 : 1;
}

namespace {
char16_t FoldAsciiCase(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c - u'A' + u'a' : c;
}
} // namespace

// The sign of the result gives the order, its size is just the difference of two units. Only A to
// Z are folded, to lower case, so "_" (95) comes before "A" (folded to 97) here but after it (65)
// in Compare.
int CCharW::CompareNoCase(const char16_t* s) const {
    const char16_t* t = textStart;
    while (*t != 0 && FoldAsciiCase(*t) == FoldAsciiCase(*s)) {
        ++t;
        ++s;
    }
    return static_cast<int>(FoldAsciiCase(*t)) - static_cast<int>(FoldAsciiCase(*s));
}

int CCharW::StartsWith(const char16_t* s) const {
    const int length = TextLength(s);
    // Looks at no more than length units, so a long text isn't measured just to test its
    // beginning.
    if (BoundedLength(textStart, length) < length) {
        return -1;
    }
    return std::equal(s, s + length, textStart) ? 0 : -1;
}

int CCharW::EndsWith(const char16_t* s) const {
    const int length = TextLength(s);
    const int textLength = GetLength();
    if (length > textLength) {
        return -1;
    }
    return std::equal(s, s + length, textStart + textLength - length) ? 0 : -1;
}

namespace {

// Position of the first s in text at or after from, or -1.
int FindFrom(const char16_t* text, int textLength, const char16_t* s, int sLength, int from) {
    for (int i = from; i + sLength <= textLength; ++i) {
        if (std::equal(s, s + sLength, text + i)) {
            return i;
        }
    }
    return -1;
}

} // namespace

int CCharW::Contains(const char16_t* s) const {
    return Find(s, 0) >= 0 ? 0 : -1;
}

// With fromEnd nonzero, gives the last of the hits counted from the left without overlaps: "aa" in
// "aaa" is found at 0, not at 1, because the search goes on behind the first hit.
int CCharW::Find(const char16_t* s, int fromEnd) const {
    const int textLength = GetLength();
    const int sLength = TextLength(s);
    int hit = FindFrom(textStart, textLength, s, sLength, 0);
    // An empty s matches where the search starts, so the loop below would find the same place
    // forever.
    if (fromEnd == 0 || sLength == 0) {
        return hit;
    }
    for (int next = hit; next >= 0;
         next = FindFrom(textStart, textLength, s, sLength, hit + sLength)) {
        hit = next;
    }
    return hit;
}

int CCharW::IsAsciiLetters() const {
    if (*textStart == 0) {
        return -1;
    }
    for (const char16_t* t = textStart; *t != 0; ++t) {
        const bool letter = (*t >= u'A' && *t <= u'Z') || (*t >= u'a' && *t <= u'z');
        if (!letter) {
            return -1;
        }
    }
    return 0;
}

// Accepts a text only if the conversion uses it up to its terminator: "12a" in base 10 stops at
// the "a" and gives -1.
int CCharW::ToInt(int base) const {
    if (*textStart == 0 || *textStart == u'-') {
        return -1;
    }
    const char16_t* end = nullptr;
    const int value = WideToLong(textStart, &end, base);
    return *end == 0 ? value : -1;
}

int CCharW::SkipPast(const char16_t* sep) {
    const int at = Find(sep, 0);
    if (at < 0) {
        return -1;
    }
    SkipChars(at + TextLength(sep));
    return 0;
}

// Moves the part before the first sep into head and keeps the part behind it: "a,b" at "," leaves
// "a" in head and "b" here. Without a hit both stay unchanged, so callers can loop until -1 and
// then take the rest. sep must not be empty in such a loop, as nothing would be skipped.
int CCharW::SplitAt(const char16_t* sep, CCharW& head) {
    const int at = Find(sep, 0);
    if (at < 0) {
        return -1;
    }
    head.SetTextN(textStart, at);
    SkipChars(at + TextLength(sep));
    return 0;
}

int CCharW::CutAt(const char16_t* sep, int fromEnd) {
    const int at = Find(sep, fromEnd);
    if (at < 0) {
        return -1;
    }
    Truncate(at);
    return 0;
}

// Returns the number of replacements, or -1 with the text untouched when there are none. The
// result is built apart from the text, so inserted pieces aren't searched again and replacing "a"
// by "aa" ends.
int CCharW::ReplaceAll(const char16_t* find, const char16_t* repl) {
    const int findLength = TextLength(find);
    if (findLength == 0) {
        return -1;
    }
    const int textLength = GetLength();
    std::u16string result;
    int replaced = 0;
    int from = 0;
    for (int at = FindFrom(textStart, textLength, find, findLength, 0); at >= 0;
         at = FindFrom(textStart, textLength, find, findLength, from)) {
        result.append(textStart + from, textStart + at);
        result.append(repl);
        from = at + findLength;
        ++replaced;
    }
    if (replaced == 0) {
        return -1;
    }
    result.append(textStart + from, textStart + textLength);
    SetText(result.c_str());
    return replaced;
}

int CCharW::MakeFileNameSafe() {
    static const char16_t* const kLookAlikes[][2] = {
        {u"\\", u"＼"}, {u"/", u"／"}, {u":", u"："}, {u"*", u"＊"}, {u"?", u"？"},
        {u"\"", u"”"},  {u"<", u"＜"}, {u">", u"＞"}, {u"|", u"｜"},
    };
    bool changed = false;
    for (const auto& pair : kLookAlikes) {
        // ReplaceAll stands before the || so that it runs for each pair; with changed first, the
        // pairs after the first hit would be skipped.
        changed = ReplaceAll(pair[0], pair[1]) > 0 || changed;
    }
    // -1 tells that the text was altered, 0 that it already had none of these characters.
    return changed ? -1 : 0;
}

// One byte holding 0 makes an empty string. textStart can copy storage because storage is
// declared, and so initialized, before it.
CCharM::CCharM() : storage(new char[1]{0}), textStart(storage) {}

CCharM::~CCharM() {
    delete[] storage;
}
