#include "foundation/CCharArrayW.h"

#include "foundation/CCharW.h"
#include "foundation/CIntArray.h"
#include "foundation/ListSizes.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>

namespace {

// Sizes in units of the blocks that hold the texts: small lists stay small, long ones take few
// blocks, each one huge page.
constexpr int kFirstBlockSize = 1024;
constexpr int kLargestBlockSize = static_cast<int>(kHugePageBytes / sizeof(char16_t));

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

// Where the text that follows `cells` more TABs from `from` begins; npos when there are fewer.
size_t SkipCells(std::u16string_view item, size_t from, int cells) {
    for (int cell = 0; cell < cells && from != std::u16string_view::npos; ++cell) {
        from = item.find(u'\t', from);
        if (from != std::u16string_view::npos) {
            ++from;
        }
    }
    return from;
}

// The part of item that cells first..last cover, without the TAB that ends it.
std::u16string_view CellSpan(std::u16string_view item, RankCells cells) {
    const size_t start = SkipCells(item, 0, cells.first);
    if (start == std::u16string_view::npos) {
        return item.substr(item.size());
    }
    const size_t lastCell = SkipCells(item, start, cells.last - cells.first);
    const size_t end = lastCell == std::u16string_view::npos ? std::u16string_view::npos
                                                             : item.find(u'\t', lastCell);
    return item.substr(start, end == std::u16string_view::npos ? item.size() - start : end - start);
}

// The item with every rank marker inside span (a part of item), taken from left to right
// without overlaps, replaced by rank.
void NumberItem(std::u16string_view item, std::u16string_view span, std::u16string_view rank,
                std::u16string& out) {
    out.clear();
    size_t from = 0;
    const size_t spanStart = static_cast<size_t>(span.data() - item.data());
    for (size_t at = span.find(kRankMarker); at != std::u16string_view::npos;
         at = span.find(kRankMarker, at + kRankMarker.size())) {
        out.append(item.substr(from, spanStart + at - from));
        out.append(rank);
        from = spanStart + at + kRankMarker.size();
    }
    out.append(item.substr(from));
}

// The same for a rank no longer than the marker, written over the text itself (each piece moves
// left only, so nothing is overwritten before it is read); the new length.
int NumberItemInPlace(char16_t* text, int length, RankCells cells, std::u16string_view rank) {
    const std::u16string_view item(text, static_cast<size_t>(length));
    const std::u16string_view span = CellSpan(item, cells);
    const size_t spanStart = static_cast<size_t>(span.data() - item.data());
    size_t written = 0;
    size_t from = 0;
    for (size_t at = span.find(kRankMarker); at != std::u16string_view::npos;
         at = span.find(kRankMarker, at + kRankMarker.size())) {
        const size_t marker = spanStart + at;
        std::memmove(text + written, text + from, (marker - from) * sizeof(char16_t));
        written += marker - from;
        std::memcpy(text + written, rank.data(), rank.size() * sizeof(char16_t));
        written += rank.size();
        from = marker + kRankMarker.size();
    }
    std::memmove(text + written, text + from, (item.size() - from) * sizeof(char16_t));
    written += item.size() - from;
    text[written] = 0;
    return static_cast<int>(written);
}

} // namespace

CCharArrayW::CCharArrayW() {
    items = new Item[growthBase];
    capacity = growthBase;
}

CCharArrayW::~CCharArrayW() {
    delete[] items;
}

void CCharArrayW::ReleaseItems() {
    blocks.clear();
    blockFree = nullptr;
    blockRoom = 0;
    lastBlockSize = 0;
}

char16_t* CCharArrayW::StoreCopy(const char16_t* s, int length) {
    const int needed = length + 1;
    if (needed > blockRoom) {
        const int size =
            std::max(needed, std::clamp(2 * lastBlockSize, kFirstBlockSize, kLargestBlockSize));
        blocks.push_back(MakeLargeBlock<char16_t>(static_cast<size_t>(size)));
        blockFree = blocks.back().get();
        blockRoom = size;
        lastBlockSize = size;
    }
    char16_t* copy = blockFree;
    std::memcpy(copy, s, static_cast<size_t>(length) * sizeof(char16_t));
    copy[length] = 0;
    blockFree += needed;
    blockRoom -= needed;
    return copy;
}

void CCharArrayW::Add(const char16_t* s) {
    AddN(s, TextLength(s));
}

void CCharArrayW::AddN(const char16_t* s, int length) {
    if (count == std::numeric_limits<int32_t>::max()) {
        throw std::bad_alloc();
    }
    if (count >= capacity) {
        const int64_t newCapacity = GrownCapacity(growthBase, capacity);
        Item* newItems = new Item[static_cast<size_t>(newCapacity)];
        std::copy(items, items + count, newItems);
        delete[] items;
        items = newItems;
        capacity = newCapacity;
    }
    items[count++] = {StoreCopy(s, length), length};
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
        AddN(other.items[i].text, other.items[i].length);
    }
}

void CCharArrayW::Assign(const CCharArrayW& other) {
    RemoveAll();
    AddAll(other);
}

void CCharArrayW::RemoveAll() {
    ReleaseItems();
    delete[] items;
    items = new Item[growthBase];
    capacity = growthBase;
    count = 0;
    totalLength = 0;
}

const char16_t* CCharArrayW::GetAt(int i) const {
    return (i >= 0 && i < count) ? items[i].text : u"";
}

int CCharArrayW::GetLengthAt(int i) const {
    return (i >= 0 && i < count) ? items[i].length : -1;
}

int CCharArrayW::GetIntAt(int i) const {
    if (i < 0 || i >= count || items[i].text[0] == 0 || items[i].text[0] == u'-') {
        return -1;
    }
    const char16_t* end = nullptr;
    const int value = WideToLong(items[i].text, &end, 10);
    return *end == 0 ? value : -1;
}

int CCharArrayW::HasItem(const char16_t* s) const {
    for (int i = 0; i < count; ++i) {
        if (SameText(items[i].text, s)) {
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
    // The lengths are known, so the whole text is sized once and each item copied in one piece.
    out.Allocate(JoinedLength(totalLength, count, 2));
    char16_t* cursor = out.GetText();
    for (int i = 0; i < count; ++i) {
        std::memcpy(cursor, items[i].text, static_cast<size_t>(items[i].length) * sizeof(char16_t));
        cursor += items[i].length;
        *cursor++ = u'\r';
        *cursor++ = u'\n';
    }
    *cursor = 0;
}

void CCharArrayW::JoinStems(CCharW& out) const {
    out.BeginBuild(JoinedLength(totalLength + 2, count, 2));
    std::u16string previous;
    for (int i = 0; i < count; ++i) {
        const std::u16string_view stem = PathStem(items[i].text);
        if (stem == previous) {
            continue;
        }
        previous = stem;
        out.BuildAppend(previous.c_str());
        out.BuildAppend(u"\r\n");
    }
    out.EndBuild();
}

void CCharArrayW::SortAndNumber(RankCells cells) {
    if (count == 0) {
        return;
    }
    CIntArray order;
    order.SortByText(*this);
    std::vector<int> rankOf(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        rankOf[static_cast<size_t>(order.GetAt(i))] = i + 1;
    }
    // The texts are numbered in the order they lie in memory, read front to back; only the slots
    // follow the sorted order.
    std::u16string scratch;
    for (int k = 0; k < count; ++k) {
        PutRank(items[k], rankOf[static_cast<size_t>(k)], cells, scratch);
    }
    // The numbered items move to a slot array of the same capacity, which is what emptying the
    // list and adding them again would give.
    Item* numbered = new Item[static_cast<size_t>(capacity)];
    int64_t numberedLength = 0;
    for (int i = 0; i < count; ++i) {
        numbered[i] = items[order.GetAt(i)];
        numberedLength += numbered[i].length;
    }
    delete[] items;
    items = numbered;
    totalLength = numberedLength;
}

void CCharArrayW::PutRank(Item& item, int rank, RankCells cells, std::u16string& scratch) {
    const std::u16string digits = RankText(rank);
    if (digits.size() <= kRankMarker.size()) {
        item.length = NumberItemInPlace(item.text, item.length, cells, digits);
        return;
    }
    const std::u16string_view text(item.text, static_cast<size_t>(item.length));
    NumberItem(text, CellSpan(text, cells), digits, scratch);
    item = {StoreCopy(scratch.c_str(), static_cast<int>(scratch.size())),
            static_cast<int>(scratch.size())};
}
