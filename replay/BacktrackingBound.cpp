#include "replay/BacktrackingBound.h"

#include <vector>

namespace {

bool OpensClassName(const std::wstring& pattern, std::size_t i) {
    return pattern[i] == L'[' && i + 1 < pattern.size() &&
           (pattern[i + 1] == L':' || pattern[i + 1] == L'.' || pattern[i + 1] == L'=');
}

// The index of the "]" that closes the class opened at start (the last index if none does).
// Inside, [:name:], [.name.] and [=name=] are skipped whole, as the engine reads them.
std::size_t ClassEnd(const std::wstring& pattern, std::size_t start) {
    std::size_t i = start + 1;
    if (i < pattern.size() && pattern[i] == L'^') {
        ++i;
    }
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == L'\\') {
            ++i;
        } else if (OpensClassName(pattern, i)) {
            const std::size_t close = pattern.find(std::wstring{pattern[i + 1], L']'}, i + 2);
            if (close == std::wstring::npos) {
                break;
            }
            i = close + 1;
        } else if (pattern[i] == L']') {
            return i;
        }
    }
    return pattern.size() - 1;
}

// The index of the last character of the repeat sign at start, its lazy "?" included.
std::size_t RepeatEnd(const std::wstring& pattern, std::size_t start) {
    std::size_t end = start;
    if (pattern[start] == L'{') {
        end = pattern.find(L'}', start);
        if (end == std::wstring::npos) {
            return pattern.size() - 1;
        }
    }
    if (end + 1 < pattern.size() && pattern[end + 1] == L'?') {
        ++end;
    }
    return end;
}

bool IsRepeatSign(wchar_t c) {
    return c == L'*' || c == L'+' || c == L'?' || c == L'{';
}

// Walks the pattern once: every open group (the whole pattern is the outermost) records whether
// it holds a repeat or an alternative, so a repeat right behind a group that does can be refused.
class BranchScan {
public:
    explicit BranchScan(const std::wstring& pattern) : pattern(pattern) {}

    bool IsBounded() {
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            // A repeat of a repeat, such as a** (the engine takes it), nests like (a*)*.
            const bool repeatsBranches = lastWasBranchingGroup || lastWasRepeat;
            lastWasBranchingGroup = false;
            lastWasRepeat = IsRepeatSign(pattern[i]);
            if (lastWasRepeat) {
                if (repeatsBranches) {
                    return false;
                }
                AddBranch();
                i = RepeatEnd(pattern, i);
                continue;
            }
            i = Step(i);
        }
        return branches <= kMaxBacktrackingBranches;
    }

private:
    // Handles the character at i that is not a repeat sign; returns the last index it used.
    std::size_t Step(std::size_t i) {
        switch (pattern[i]) {
        case L'\\':
            return i + 1;
        case L'[':
            return ClassEnd(pattern, i);
        case L'(':
            groupHasBranch.push_back(false);
            // (?: (?= (?! : the sign after "(" is not a repeat
            return i + 1 < pattern.size() && pattern[i + 1] == L'?' ? i + 2 : i;
        case L')':
            CloseGroup();
            return i;
        case L'|':
            AddBranch();
            return i;
        default:
            return i;
        }
    }

    void AddBranch() {
        ++branches;
        groupHasBranch.back() = true;
    }

    void CloseGroup() {
        const bool inner = groupHasBranch.back();
        if (groupHasBranch.size() > 1) {
            groupHasBranch.pop_back();
        }
        if (inner) {
            groupHasBranch.back() = true;
        }
        lastWasBranchingGroup = inner;
    }

    const std::wstring& pattern;
    std::vector<bool> groupHasBranch{false};
    bool lastWasBranchingGroup = false;
    bool lastWasRepeat = false;
    int branches = 0;
};

} // namespace

bool HasBoundedBacktracking(const std::wstring& pattern) {
    return BranchScan(pattern).IsBounded();
}
