#include "foundation/CCharArrayW.h"

#include "foundation/CCharW.h"
#include "foundation/CIntArray.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

char16_t* CopyText(const char16_t* s, int length) {
    char16_t* copy = new char16_t[static_cast<size_t>(length) + 1];
    std::memcpy(copy, s, (static_cast<size_t>(length) + 1) * sizeof(char16_t));
    return copy;
}

bool SameText(const char16_t* a, const char16_t* b) {
    return std::u16string_view(a) == b;
}

// The path without the extension of its last component (everything from that component's last
// ".").
std::u16string_view PathStem(std::u16string_view path) {
    const size_t dot = path.rfind(u'.');
    const size_t slash = path.rfind(u'/');
    if (dot == std::u16string_view::npos || (slash != std::u16string_view::npos && dot < slash)) {
        return path;
    }
    return path.substr(0, dot);
}

constexpr std::u16string_view kRankMarker = u"/*★*/";

std::u16string RankText(int rank) {
    std::u16string text;
    for (char digit : std::to_string(rank)) {
        text.push_back(static_cast<char16_t>(digit));
    }
    return text;
}

// The item with every rank marker, taken from left to right without overlaps, replaced by rank.
void NumberItem(std::u16string_view item, std::u16string_view rank, std::u16string& out) {
    out.clear();
    size_t from = 0;
    for (size_t at = item.find(kRankMarker); at != std::u16string_view::npos;
         at = item.find(kRankMarker, from)) {
        out.append(item.substr(from, at - from));
        out.append(rank);
        from = at + kRankMarker.size();
    }
    out.append(item.substr(from));
}

// The item's new text: written over its old copy when it fits there (a rank no longer than the
// marker only shortens the text), else in a new copy that replaces the old one.
char16_t* StoreText(char16_t* item, int oldLength, const std::u16string& text) {
    const int length = static_cast<int>(text.size());
    if (length > oldLength) {
        delete[] item;
        return CopyText(text.c_str(), length);
    }
    std::memcpy(item, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    return item;
}

} // namespace

CCharArrayW::CCharArrayW() {
    items = new char16_t*[growthBase];
    capacity = growthBase;
}

CCharArrayW::~CCharArrayW() {
    ReleaseItems();
    delete[] items;
}

void CCharArrayW::ReleaseItems() {
    for (int i = 0; i < count; ++i) {
        delete[] items[i];
    }
}

void CCharArrayW::Add(const char16_t* s) {
    if (count >= capacity) {
        const int newCapacity = (growthBase + capacity) * 2;
        char16_t** newItems = new char16_t*[newCapacity];
        std::copy(items, items + count, newItems);
        delete[] items;
        items = newItems;
        capacity = newCapacity;
    }
    const int length = TextLength(s);
    items[count++] = CopyText(s, length);
    totalLength += length;
}

int CCharArrayW::AddUnique(const char16_t* s) {
    if (s[0] == 0 || HasItem(s) == 0) {
        return 1;
    }
    Add(s);
    return 0;
}

void CCharArrayW::AddAll(const CCharArrayW& other) {
    for (int i = 0; i < other.count; ++i) {
        Add(other.items[i]);
    }
}

void CCharArrayW::Assign(const CCharArrayW& other) {
    RemoveAll();
    AddAll(other);
}

void CCharArrayW::RemoveAll() {
    ReleaseItems();
    delete[] items;
    items = new char16_t*[growthBase];
    capacity = growthBase;
    count = 0;
    totalLength = 0;
}

const char16_t* CCharArrayW::GetAt(int i) const {
    return (i >= 0 && i < count) ? items[i] : u"";
}

int CCharArrayW::GetLengthAt(int i) const {
    return (i >= 0 && i < count) ? TextLength(items[i]) : -1;
}

int CCharArrayW::GetIntAt(int i) const {
    if (i < 0 || i >= count || items[i][0] == 0 || items[i][0] == u'-') {
        return -1;
    }
    const char16_t* end = nullptr;
    const int value = WideToLong(items[i], &end, 10);
    return *end == 0 ? value : -1;
}

int CCharArrayW::HasItem(const char16_t* s) const {
    for (int i = 0; i < count; ++i) {
        if (SameText(items[i], s)) {
            return 0;
        }
    }
    return -1;
}

int CCharArrayW::Split(const char16_t* text, const char16_t* sep, int keepEmpty) {
    CCharW rest(text);
    CCharW head;
    // An empty separator would match without moving forward; the whole text is then one part.
    while (sep[0] != 0 && rest.SplitAt(sep, head) == 0) {
        AddPart(head.GetText(), keepEmpty);
    }
    AddPart(rest.GetText(), keepEmpty);
    return count > 0 ? 0 : -1;
}

void CCharArrayW::AddPart(const char16_t* part, int keepEmpty) {
    if (keepEmpty == 1 || part[0] != 0) {
        Add(part);
    }
}

void CCharArrayW::JoinLines(CCharW& out) const {
    out.BeginBuild(totalLength + 2 * count + 2);
    for (int i = 0; i < count; ++i) {
        out.BuildAppend(items[i]);
        out.BuildAppend(u"\r\n");
    }
    out.EndBuild();
}

void CCharArrayW::JoinStems(CCharW& out) const {
    out.BeginBuild(totalLength + 2 * count + 2);
    std::u16string previous;
    for (int i = 0; i < count; ++i) {
        const std::u16string_view stem = PathStem(items[i]);
        if (stem == previous) {
            continue;
        }
        previous = stem;
        out.BuildAppend(previous.c_str());
        out.BuildAppend(u"\r\n");
    }
    out.EndBuild();
}

void CCharArrayW::SortAndNumber() {
    if (count == 0) {
        return;
    }
    CIntArray order;
    order.SortByText(*this);
    // The numbered items move to a slot array of the same capacity, which is what emptying the
    // list and adding them again would give.
    char16_t** numbered = new char16_t*[capacity];
    int numberedLength = 0;
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        char16_t* item = items[order.GetAt(i)];
        const int oldLength = TextLength(item);
        NumberItem(item, RankText(i + 1), text);
        numbered[i] = StoreText(item, oldLength, text);
        numberedLength += static_cast<int>(text.size());
    }
    delete[] items;
    items = numbered;
    totalLength = numberedLength;
}
