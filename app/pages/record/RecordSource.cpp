/*
 * Compares filters and words a table's source for display.
 */
#include "app/pages/record/RecordSource.h"

namespace {

// Widens byte by byte, which is right only for ASCII text such as digits.
std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

std::u16string Period(const RecordFilter& filter) {
    if (filter.from.empty() && filter.to.empty())
        return u"すべて";
    return Ascii(filter.from) + u"～" + Ascii(filter.to);
}

} // namespace

// A field added to RecordFilter has to be compared here too, or tables counted differently would
// pass as the same.
bool SameFilter(const RecordFilter& a, const RecordFilter& b) {
    return a.me == b.me && a.opponent == b.opponent && a.from == b.from && a.to == b.to &&
           a.minGames == b.minGames;
}

std::u16string DescribeSubfolders(const RecordSource& source) {
    return source.recursive ? u"（サブフォルダも）" : u"";
}

std::u16string DescribeFilters(const RecordFilter& filter) {
    return u"自分：" + filter.me + u"　期間：" + Period(filter) + u"　" +
           Ascii(std::to_string(filter.minGames)) + u"本以上";
}
