/*
 * Looks up a fixed message for a regex error code by a linear search through a small table.
 */
#include "replay/RegexErrorReason.h"

namespace {

struct ReasonEntry {
    std::regex_constants::error_type code;
    const char16_t* reason;
};

// A code missing from this table still gets a message, through the fallback at the end of
// DescribeRegexError.
const ReasonEntry kReasons[] = {
    {std::regex_constants::error_collate, u"照合できない要素名があるっぽいです"},
    {std::regex_constants::error_ctype, u"character class nameが無効だと怒られました"},
    {std::regex_constants::error_escape, u"エスケープが怪しいです"},
    {std::regex_constants::error_backref, u"前方参照が怪しいです"},
    {std::regex_constants::error_brack, u"[] の対応が怪しいです"},
    {std::regex_constants::error_paren, u"() の対応が怪しいです"},
    {std::regex_constants::error_brace, u"{} の対応が怪しいです"},
    {std::regex_constants::error_badbrace, u"{} の中の数が怪しいです"},
    {std::regex_constants::error_range, u"- の前後の文字の順序とかが怪しいです"},
    {std::regex_constants::error_space, u"使えるリソースが十分じゃないと怒られました"},
    {std::regex_constants::error_badrepeat, u"* ? + {} などの直前が怪しいです"},
    {std::regex_constants::error_complexity, u"なんか複合しすぎだと怒られました"},
    {std::regex_constants::error_stack, u"スタック領域が足りないっぽいです"},
};

} // namespace

const char16_t* DescribeRegexError(std::regex_constants::error_type code) {
    for (const ReasonEntry& entry : kReasons) {
        if (entry.code == code) {
            return entry.reason;
        }
    }
    // The result is never null; like the table's reasons it is a string literal, so the caller may
    // keep the pointer and must not free it.
    return u"未知のエラーです";
}
