/*
 * Converts option values to the types a job needs and checks them on the way. Each reader looks
 * its option up in the parsed arguments, and an absent option counts as success with the target
 * untouched, so defaults set beforehand survive. A refused value leaves the target as it was too,
 * and one message goes to problems. The number readers share WholeNumberWithin, so range checks
 * and the ranges shown in messages follow the same limits.
 */
#include "cli/CliValues.h"

#include "cli/CliArguments.h"
#include "cli/CliNumbers.h"
#include "cli/TerminalText.h"
#include "jobs/CWorkData.h"
#include "platform/Utf8.h"
#include "record/RecordDays.h"

#include <cstdint>

namespace {

std::string Range(int64_t lo, int64_t hi) {
    return std::to_string(lo) + ".." + std::to_string(hi);
}

// Both limits are allowed values. Text that is no number and a number out of range give the same
// empty answer, so callers have one message for both.
std::optional<int64_t> WholeNumberWithin(std::string_view text, int64_t lo, int64_t hi) {
    const std::optional<int64_t> value = ReadWholeNumber(text);
    if (!value || *value < lo || *value > hi) {
        return std::nullopt;
    }
    return value;
}

// Strips the space character alone; a tab stays and makes a number unreadable. For " 12 " start is
// 1 and the last kept index is 2, giving length 2.
std::string_view WithoutSpaces(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos
               ? std::string_view()
               : text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// The items of a comma-separated list without the spaces around them, empty ones included.
std::vector<std::string_view> CommaItems(std::string_view list) {
    std::vector<std::string_view> items;
    // Each round cuts off the item before the comma, so "3, 5," yields "3", "5" and, from the push
    // after the loop, an empty item.
    for (size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',')) {
        items.push_back(WithoutSpaces(list.substr(0, comma)));
        list.remove_prefix(comma + 1);
    }
    items.push_back(WithoutSpaces(list));
    return items;
}

} // namespace

// Always returns false, so a reader can report and fail in one statement.
bool CCliValueReader::Refuse(const std::string& name, const std::string& what,
                             const std::string& text) {
    problems << "option " << name << " needs " << what << ", not \"" << ShownArgument(text)
             << "\"\n";
    return false;
}

bool CCliValueReader::Int(const std::string& name, int lo, int hi, int& target) {
    const auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    const auto value = WholeNumberWithin(*text, lo, hi);
    if (!value) {
        return Refuse(name, "a whole number in " + Range(lo, hi), *text);
    }
    // The cast loses nothing, as the value lies between two int limits.
    target = static_cast<int>(*value);
    return true;
}

bool CCliValueReader::FirstTo(const std::string& name, int& target) {
    return Int(name, 1, kLargestFirstTo, target);
}

bool CCliValueReader::WinRate(const std::string& name, double& target) {
    const auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    const std::optional<double> value = ReadDecimalNumber(*text);
    // Compared as a double, so 33.5 passes and 100.01 is refused.
    if (!value || *value < 0 || *value > 100) {
        return Refuse(name, "a number in 0..100", *text);
    }
    target = *value;
    return true;
}

bool CCliValueReader::Text(const std::string& name, std::u16string& target) {
    if (const auto text = arguments.Value(name)) {
        target = Utf8ToUtf16(*text);
    }
    return true;
}

bool CCliValueReader::Pattern(const std::string& name, std::u16string& target) {
    const auto text = arguments.Value(name);
    // Absent is fine; otherwise the length check in PatternText decides.
    return !text || PatternText(name, *text, target);
}

bool CCliValueReader::PatternText(const std::string& name, std::string_view text,
                                  std::u16string& target) {
    std::u16string pattern = Utf8ToUtf16(text);
    // Counted in UTF-16 units after conversion, so a character outside the basic plane counts as
    // two. The message gives the length instead of repeating the long text.
    if (pattern.size() > kLongestPattern) {
        problems << "option " << name << " takes a pattern of at most " << kLongestPattern
                 << " characters, not one of " << pattern.size() << "\n";
        return false;
    }
    target = std::move(pattern);
    return true;
}

// The target receives the position in choices, so the list's order must match what the caller does
// with the index. The comparison is exact, including case.
bool CCliValueReader::Choice(const std::string& name, const std::vector<std::string>& choices,
                             int& target) {
    const auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        if (*text == choices[i]) {
            target = static_cast<int>(i);
            return true;
        }
    }
    std::string known;
    for (const std::string& choice : choices) {
        // Joins the accepted words for the message, as in "a|b".
        known += (known.empty() ? "" : "|") + choice;
    }
    return Refuse(name, known, *text);
}

bool CCliValueReader::Seed(const std::string& name, CWorkData& job) {
    const auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    const auto value = WholeNumberWithin(*text, 0, UINT32_MAX);
    if (!value) {
        return Refuse(name, "a whole number in " + Range(0, UINT32_MAX), *text);
    }
    // A separate flag is needed because 0 is a valid seed and could not stand for "none given".
    job.hasFixedSeed = true;
    job.fixedSeed = static_cast<uint32_t>(*value);
    return true;
}

bool CCliValueReader::Day(const std::string& name, std::string& target) {
    const auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    // An empty day leaves that end open, as when the option is not given.
    if (!text->empty() && !IsDayText(*text)) {
        return Refuse(name, "a day of the calendar as YYYY-MM-DD", *text);
    }
    target = *text;
    return true;
}

bool CCliValueReader::FirstToList(const std::string& name, std::u16string& target) {
    const auto text = arguments.Value(name);
    if (!text) {
        return true;
    }
    std::string values;
    // An empty value still gives one empty item, which is refused below, so a list that was given
    // never ends up without numbers.
    for (const std::string_view item : CommaItems(*text)) {
        const auto value = WholeNumberWithin(item, 1, kLargestFirstTo);
        if (!value) {
            return Refuse(name,
                          "whole numbers in " + Range(1, kLargestFirstTo) + " separated by commas",
                          *text);
        }
        // Rebuilt from the numbers instead of copied: "05, 10" becomes "5,10", without spaces or
        // leading zeros.
        values += (values.empty() ? "" : ",") + std::to_string(*value);
    }
    // Assigned after the loop, so a bad item late in the list leaves the target unchanged.
    target = Utf8ToUtf16(values);
    return true;
}
