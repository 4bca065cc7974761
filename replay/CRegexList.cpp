#include "replay/CRegexList.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "replay/BacktrackingBound.h"
#include "replay/CModalMessage.h"
#include "replay/PatternNumbers.h"
#include "replay/RegexErrorReason.h"
#include "replay/WideText.h"

namespace {

constexpr auto kGrammar = std::regex_constants::ECMAScript;

// The default executor backtracks exponentially on patterns such as (a*)*b and cannot be
// stopped, so every pattern that allows it gets the polynomial one. It refuses back references
// with error_complexity; only those patterns fall back to the default executor, and only when
// their search is bounded: the others are refused as too complex, so a tally never hangs.
std::wregex CompilePattern(const std::wstring& pattern) {
    switch (FindOversizedNumber(pattern)) {
    case OversizedNumber::BackReference:
        throw std::regex_error(std::regex_constants::error_backref);
    case OversizedNumber::Count:
        throw std::regex_error(std::regex_constants::error_badbrace);
    case OversizedNumber::None:
        break;
    }
    try {
        return std::wregex(pattern, kGrammar | std::regex_constants::__polynomial);
    } catch (const std::regex_error& error) {
        if (error.code() != std::regex_constants::error_complexity) {
            throw;
        }
    }
    std::wregex backtracking(pattern, kGrammar); // a syntax error keeps its own category
    if (!HasBoundedBacktracking(pattern)) {
        throw std::regex_error(std::regex_constants::error_complexity);
    }
    return backtracking;
}

} // namespace

CRegexList::CRegexList(CModalMessage* messages) : messages(messages) {}

int CRegexList::Compile(const CCharArrayW& patterns) {
    if (IsCompiled()) {
        return 1;
    }
    expressions.reserve(patterns.GetCount());
    for (int i = 0; i < patterns.GetCount(); ++i) {
        try {
            expressions.push_back(CompilePattern(ToWideCodePoints(patterns.GetAt(i))));
        } catch (const std::regex_error& error) {
            ReportFailure(patterns.GetAt(i), error);
            expressions.clear();
            return -1;
        }
    }
    compiledCount = patterns.GetCount();
    return 0;
}

int CRegexList::MatchesAny(const char16_t* text) const {
    if (expressions.empty()) {
        return -1;
    }
    const std::wstring wide = ToWideCodePoints(text);
    for (const std::wregex& expression : expressions) {
        if (std::regex_match(wide, expression)) {
            return 0;
        }
    }
    return -1;
}

void CRegexList::ReportFailure(const char16_t* pattern, const std::regex_error& error) {
    if (messages == nullptr) {
        return;
    }
    CCharW text(u"正規表現の処理に失敗しました\r\n");
    text.Append(pattern);
    text.Append(u"\r\n");
    text.Append(DescribeRegexError(error.code()));
    messages->Show(text.GetText());
}
