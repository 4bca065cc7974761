#pragma once
// The standard library of g++ 12 reads the number of a back reference (\N) or of a count ({m,n})
// into a long without checking for overflow, which is undefined behaviour. A number longer than
// any pattern of 255 characters can use is refused before the library sees it.
#include <cstddef>
#include <string>

constexpr size_t kMaxPatternNumberDigits = 9;

enum class OversizedNumber {
    None,
    BackReference, // \N
    Count,         // {m,n}
};

// The first back reference or count of pattern with more than kMaxPatternNumberDigits digits.
OversizedNumber FindOversizedNumber(const std::wstring& pattern);
