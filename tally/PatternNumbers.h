#pragma once
// The standard library of g++ 12 reads the number of a back reference (\N) or of a count ({m,n})
// into a long without checking for overflow, which is undefined behaviour. A number longer than
// any pattern of 255 characters can use is refused before the library sees it.
#include <cstddef>
#include <string>

constexpr size_t kMaxPatternNumberDigits = 9;

// Whether a back reference or a count of pattern has more than kMaxPatternNumberDigits digits.
bool HasOversizedNumber(const std::wstring& pattern);
