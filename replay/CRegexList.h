#pragma once
// An ordered list of compiled player-name patterns (ECMAScript, case-sensitive, whole-text match).
#include <regex>
#include <vector>

class CCharArrayW;
class CModalMessage;

class CRegexList {
public:
    // messages receives the modal text of a pattern that does not compile; may be null.
    explicit CRegexList(CModalMessage* messages);
    CRegexList(const CRegexList&) = delete;
    CRegexList& operator=(const CRegexList&) = delete;
    virtual ~CRegexList() = default;

    // 1 (and nothing done) when already compiled, 0 when every pattern compiled, -1 when one did
    // not: its message has been shown and the list is left not compiled.
    int Compile(const CCharArrayW& patterns);
    // 0 when some expression matches the whole text, else -1 (also when not compiled or empty).
    int MatchesAny(const char16_t* text) const;
    bool IsCompiled() const { return compiledCount != kNotCompiled; }

private:
    static constexpr int kNotCompiled = -1;

    void ReportFailure(const char16_t* pattern, const std::regex_error& error);

    CModalMessage* messages;
    int compiledCount = kNotCompiled;
    std::vector<std::wregex> expressions;
};
